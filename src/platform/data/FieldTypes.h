// What a header needs to declare scene-set fields (enum names, records, base-class fields), without the JSON
// library: the codecs themselves live in FieldCodec.h, included by the source files that describe types.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace vantage {

// The name a scene file gives the member `member`: a public member's own ("IsHead", "smooth"); a private
// member's less its trailing underscore and with a capital first letter ("fillAmount_" is "FillAmount").
std::string SceneFieldName(std::string_view member);

// Names a scene-set field once, by its member, in a Describe that opens with `using C = TheClass;`:
//   TypeBuilder<C>(type).Field(VANTAGE_FIELD(IsHead)).Field(VANTAGE_FIELD(fillAmount_));
// A field whose scene name is not the member's gives both: .Field("Type", &C::imageType_).
#define VANTAGE_FIELD(member) ::vantage::SceneFieldName(#member), &C::member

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

}  // namespace vantage
