// What a header needs to declare its scene-set fields (VANTAGE_FIELDS, enum names) and named operations
// (VANTAGE_OPS), without the JSON library: the codecs themselves live in FieldCodec.h, included by the source
// files that describe types.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace vantage {

// The name a scene file gives the member `member`: a public member's own ("IsHead", "smooth"); a private
// member's less its trailing underscore and with a capital first letter ("fillAmount_" is "FillAmount").
std::string SceneFieldName(std::string_view member);

// Declares a class's scene-set fields once, in its header beside the members, in the order the type lists
// them. A member gives the field its own scene name (SceneFieldName); a pair gives another:
//   VANTAGE_FIELDS(sprite_, (imageType_, "Type"), fillMethod_, fillAmount_);
// A component with nothing else to describe needs no Describe; one with a base class's fields places these
// with .Fields() in its Describe (TypeBuilder.h). A record is described by it alone.
#define VANTAGE_FIELDS(...)                                                                         \
    VANTAGE_DECLARES_(DeclaredFields, VantageDeclaresFields, DescribeFields, VANTAGE_FIELDS_ENTRY_, \
                      __VA_ARGS__)

// The builders' way to a class's declared fields, which usually sit among its private members.
struct DeclaredFields {
    template <class U>
    static constexpr bool kIn = requires {
        typename U::VantageDeclaresFields;
    };

    // U's own fields or, when U declares none, those of the nearest base that does; B adds each one.
    template <class U, class B>
    static void Describe(B& builder) {
        U::template DescribeFields<U>(builder);
    }
};

// Declares a component's named operations once, in its header beside the methods, in the order the type
// lists them: scene files, buttons, animation events and delayed calls reach each by its method's name, or
// by the name a pair gives. A method may be the class's own or a base's:
//   VANTAGE_OPS(Open, Close, (Slam, "SlamShut"));
// A class that declares none has those of its nearest base that does (TypeBuilder.h says what a method may
// take and return).
#define VANTAGE_OPS(...) \
    VANTAGE_DECLARES_(DeclaredOps, VantageDeclaresOps, DescribeOps, VANTAGE_OPS_ENTRY_, __VA_ARGS__)

// The builders' way to a class's declared operations, which may sit among its private members.
struct DeclaredOps {
    template <class U>
    static constexpr bool kIn = requires {
        typename U::VantageDeclaresOps;
    };

    // U's own operations or, when U declares none, those of the nearest base that does; B adds each one.
    template <class U, class B>
    static void Describe(B& builder) {
        U::template DescribeOps<U>(builder);
    }
};

// What both make in the class: the builders' way in (`access`, a friend), the mark that the class declares
// (`mark`), and `describe`, which hands each entry to the builder the way `entry` says.
#define VANTAGE_DECLARES_(access, mark, describe, entry, ...) \
    friend struct ::vantage::access;                          \
    using mark = void;                                        \
    template <class VantageSelf, class VantageBuilder>        \
    static void describe(VantageBuilder& builder) {           \
        VANTAGE_FIELDS_EACH_(entry, __VA_ARGS__)              \
    }                                                         \
    static_assert(true)

// One entry: a bare member, or a parenthesised (member, "SceneName").
#define VANTAGE_FIELDS_ENTRY_(entry) \
    VANTAGE_FIELDS_CAT_(VANTAGE_FIELDS_ENTRY_, VANTAGE_FIELDS_IS_PAIR_(entry))(entry)
#define VANTAGE_FIELDS_ENTRY_0(member) \
    builder.Field(::vantage::SceneFieldName(#member), &VantageSelf::member);
#define VANTAGE_FIELDS_ENTRY_1(pair) VANTAGE_FIELDS_NAMED_ pair
#define VANTAGE_FIELDS_NAMED_(member, name) builder.Field(name, &VantageSelf::member);
#define VANTAGE_OPS_ENTRY_(entry) \
    VANTAGE_FIELDS_CAT_(VANTAGE_OPS_ENTRY_, VANTAGE_FIELDS_IS_PAIR_(entry))(entry)
#define VANTAGE_OPS_ENTRY_0(method) builder.Op(#method, &VantageSelf::method);
#define VANTAGE_OPS_ENTRY_1(pair) VANTAGE_OPS_NAMED_ pair
#define VANTAGE_OPS_NAMED_(method, name) builder.Op(name, &VantageSelf::method);
#define VANTAGE_FIELDS_IS_PAIR_(entry) VANTAGE_FIELDS_SECOND_(VANTAGE_FIELDS_PROBE_ entry, 0, ~)
#define VANTAGE_FIELDS_PROBE_(...) ~, 1
#define VANTAGE_FIELDS_SECOND_(...) VANTAGE_FIELDS_SECOND_OF_(__VA_ARGS__)
#define VANTAGE_FIELDS_SECOND_OF_(first, second, ...) second
#define VANTAGE_FIELDS_CAT_(a, b) VANTAGE_FIELDS_CAT_OF_(a, b)
#define VANTAGE_FIELDS_CAT_OF_(a, b) a##b

// Applies `macro` to each argument: rescanned 4^4 = 256 times, enough for any class's fields.
#define VANTAGE_FIELDS_EACH_(macro, ...) \
    __VA_OPT__(VANTAGE_FIELDS_EXPAND_(VANTAGE_FIELDS_EACH_STEP_(macro, __VA_ARGS__)))
#define VANTAGE_FIELDS_EACH_STEP_(macro, first, ...) \
    macro(first) __VA_OPT__(VANTAGE_FIELDS_EACH_AGAIN_ VANTAGE_FIELDS_PARENS_(macro, __VA_ARGS__))
#define VANTAGE_FIELDS_PARENS_ ()
#define VANTAGE_FIELDS_EACH_AGAIN_() VANTAGE_FIELDS_EACH_STEP_
#define VANTAGE_FIELDS_EXPAND_(...) \
    VANTAGE_FIELDS_EXPAND4_(        \
        VANTAGE_FIELDS_EXPAND4_(VANTAGE_FIELDS_EXPAND4_(VANTAGE_FIELDS_EXPAND4_(__VA_ARGS__))))
#define VANTAGE_FIELDS_EXPAND4_(...) \
    VANTAGE_FIELDS_EXPAND3_(         \
        VANTAGE_FIELDS_EXPAND3_(VANTAGE_FIELDS_EXPAND3_(VANTAGE_FIELDS_EXPAND3_(__VA_ARGS__))))
#define VANTAGE_FIELDS_EXPAND3_(...) \
    VANTAGE_FIELDS_EXPAND2_(         \
        VANTAGE_FIELDS_EXPAND2_(VANTAGE_FIELDS_EXPAND2_(VANTAGE_FIELDS_EXPAND2_(__VA_ARGS__))))
#define VANTAGE_FIELDS_EXPAND2_(...) \
    VANTAGE_FIELDS_EXPAND1_(         \
        VANTAGE_FIELDS_EXPAND1_(VANTAGE_FIELDS_EXPAND1_(VANTAGE_FIELDS_EXPAND1_(__VA_ARGS__))))
#define VANTAGE_FIELDS_EXPAND1_(...) __VA_ARGS__

class FieldParser;
class FieldReader;

// Writes one checked value into a field of a freshly built object.
template <class M>
using FieldWriter = std::function<void(M&, const FieldReader&)>;

// Specialised for every supported field type (FieldCodec.h).
template <class M, class Enable = void>
struct FieldCodec;

// Enums are written as names; a type opts in by specialising EnumNames with its table:
//   static constexpr std::pair<const char*, E> kTable[] = {{"name", E::Value}, ...};
template <class E>
struct EnumNames;

template <class R>
class RecordBuilder;
template <class T>
class TypeBuilder;
class ComponentType;
// Describes a component type from its declared fields (TypeBuilder.h, which its source file includes).
template <class T>
void DescribeComponent(ComponentType& type);

}  // namespace vantage
