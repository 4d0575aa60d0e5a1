// Describes a component type: the fields (VANTAGE_FIELDS) and named operations (VANTAGE_OPS) its header
// declares.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/ComponentType.h"
#include "platform/core/SceneFault.h"
#include "platform/core/TypeRegistry.h"
#include "platform/data/FieldCodec.h"

namespace vantage {

template <class A>
struct OpArgTraits;
template <>
struct OpArgTraits<bool> {
    static constexpr ArgKind kKind = ArgKind::Bool;
    static bool From(const OpArg& a) { return std::get<bool>(a); }
};
template <>
struct OpArgTraits<int> {
    static constexpr ArgKind kKind = ArgKind::Int;
    static int From(const OpArg& a) { return std::get<int>(a); }
};
template <>
struct OpArgTraits<float> {
    static constexpr ArgKind kKind = ArgKind::Float;
    static float From(const OpArg& a) {
        return std::holds_alternative<int>(a) ? static_cast<float>(std::get<int>(a)) : std::get<float>(a);
    }
};
template <>
struct OpArgTraits<std::string> {
    static constexpr ArgKind kKind = ArgKind::String;
    static const std::string& From(const OpArg& a) { return std::get<std::string>(a); }
};
template <>
struct OpArgTraits<Ref<GameObject>> {
    static constexpr ArgKind kKind = ArgKind::Object;
    static Ref<GameObject> From(const OpArg& a) { return std::get<Ref<GameObject>>(a); }
};

// A component's fields and operations are declared in its header (VANTAGE_FIELDS, VANTAGE_OPS); its source
// file registers it, and describes the fields of its bases, if it takes any:
//   VANTAGE_COMPONENT(Door);
//   void Door::Describe(ComponentType& type) { TypeBuilder<Door>(type).Fields<Hinge>().Fields(); }
// An operation takes no argument or one bool, int, float, string or object; a result is ignored, and an
// operation that returns a step routine is started on the component. Any other method is no operation: a
// declaration naming one does not compile.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(ComponentType& type) : type_(type) {}

    // The fields U declares, U being T or a base of T, in their declared order.
    template <class U = T>
    requires std::is_base_of_v<U, T> TypeBuilder& Fields() {
        static_assert(DeclaredFields::kIn<U>, "the class declares no fields (VANTAGE_FIELDS)");
        DeclaredFields::Describe<U>(*this);
        return *this;
    }

    // A member of a base class is a field of T as well.
    template <class M, class B>
    requires std::is_base_of_v<B, T> TypeBuilder& Field(std::string name, M B::*member) {
        type_.AddField(MakeField(std::move(name), static_cast<M T::*>(member)));
        return *this;
    }

    template <class R, class C>
    requires std::is_base_of_v<C, T> TypeBuilder& Op(const char* name, R (C::*operation)()) {
        type_.AddOperation({name, ArgKind::None, [operation](Component& c, const OpArg&) {
                                T& self = static_cast<T&>(c);
                                Finish<R>(self, [&] { return (self.*operation)(); });
                            }});
        return *this;
    }

    template <class R, class C, class A>
    requires std::is_base_of_v<C, T> && requires { OpArgTraits<std::remove_cvref_t<A>>::kKind; }
    TypeBuilder& Op(const char* name, R (C::*operation)(A)) {
        using Arg = std::remove_cvref_t<A>;
        type_.AddOperation({name, OpArgTraits<Arg>::kKind, [operation](Component& c, const OpArg& arg) {
                                T& self = static_cast<T&>(c);
                                Finish<R>(self,
                                          [&] { return (self.*operation)(OpArgTraits<Arg>::From(arg)); });
                            }});
        return *this;
    }

    template <class R, class C>
    requires std::is_base_of_v<C, T> TypeBuilder& Op(const char* name, R (C::*operation)() const) {
        type_.AddOperation({name, ArgKind::None, [operation](Component& c, const OpArg&) {
                                T& self = static_cast<T&>(c);
                                Finish<R>(self, [&] { return (self.*operation)(); });
                            }});
        return *this;
    }

private:
    template <class R, class F>
    static void Finish(T& self, F&& call) {
        if constexpr (std::is_same_v<R, Routine>) {
            self.StartRoutine(call());
        } else {
            static_cast<void>(call());
        }
    }

    ComponentType& type_;
};

// The names of the fields a class declares, for checking a Describe of its own against them.
struct DeclaredFieldNames {
    std::vector<std::string> names;
    template <class M, class B>
    DeclaredFieldNames& Field(std::string name, M B::*) {
        names.push_back(std::move(name));
        return *this;
    }
};

// A component type's declared fields alone, or its own Describe, which must place every one of them with
// .Fields() (a field left out would make the scenes that set it fail to load, far from the cause); then its
// declared operations.
template <class T>
void DescribeComponent(ComponentType& type) {
    if (&T::Describe != &Component::Describe) {
        T::Describe(type);
        if constexpr (DeclaredFields::kIn<T>) {
            DeclaredFieldNames declared;
            DeclaredFields::Describe<T>(declared);
            for (const std::string& name : declared.names) {
                if (type.FindField(name) == nullptr) {
                    throw SceneFault("component type " + type.Name() + " leaves out its declared field " +
                                     name + ": its Describe needs .Fields()");
                }
            }
        }
    } else if constexpr (DeclaredFields::kIn<T>) {
        TypeBuilder<T>(type).Fields();
    }
    if constexpr (DeclaredOps::kIn<T>) {
        TypeBuilder<T> builder(type);
        DeclaredOps::Describe<T>(builder);
    }
}

}  // namespace vantage
