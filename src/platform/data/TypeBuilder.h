// Declares a component type's scene-set fields and named operations, once, beside the class.
#pragma once

#include <string>
#include <type_traits>

#include "platform/core/ComponentType.h"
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

// Usage, in the component's source file:
//   VANTAGE_COMPONENT(Door);
//   void Door::Describe(ComponentType& type) {
//       using C = Door;
//       TypeBuilder<C>(type).Field(VANTAGE_FIELD(Speed)).Op("Open", &C::Open);
//   }
// An operation takes no argument or one bool, int, float, string or object; a result is ignored, and an
// operation that returns a step routine is started on the component.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(ComponentType& type) : type_(type) {}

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
    requires std::is_base_of_v<C, T> TypeBuilder& Op(const char* name, R (C::*operation)(A)) {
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

}  // namespace vantage
