// Every component type the engine knows, by C++ type and by the name scene files use.
#pragma once

#include <memory>
#include <new>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/ComponentType.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

class TypeRegistry {
public:
    // The description of T; a SceneFault naming T when no source file registers it (VANTAGE_COMPONENT).
    template <class T>
    static const ComponentType& Of() {
        static const ComponentType& type = Registered(typeid(T));
        return type;
    }

    // By the name scene files use; null when no such type was registered.
    static const ComponentType* Find(std::string_view name);
    static std::vector<const ComponentType*> All();

    // Run by VANTAGE_COMPONENT before main. The description runs on the registry's first use, so that it
    // may rely on any other file's statics: T's declared fields (VANTAGE_FIELDS) and operations
    // (VANTAGE_OPS) and its Describe, either inherited (from Component, describing nothing) when T has none.
    template <class T>
    static bool Register() {
        if constexpr (DeclaredFields::kIn<T> || DeclaredOps::kIn<T>) {
            Add(typeid(T), &Make<T>, &Renew<T>, &DescribeComponent<T>);
        } else {
            Add(typeid(T), &Make<T>, &Renew<T>, &T::Describe);
        }
        return true;
    }

private:
    template <class T>
    static std::unique_ptr<Component> Make() {
        if constexpr (std::is_abstract_v<T>) {
            return nullptr;
        } else {
            return std::make_unique<T>();
        }
    }

    // Destroyed and made again in place; its scene-set lists keep their room. A type that keeps other buffers
    // or engine-side resources across reuse (particles, physics bodies) gives `Kept KeepForReuse()`, called
    // before, and `void Reuse(Kept&&)`, called on the new one; whatever it keeps must be as good as new to
    // it.
    template <class T>
    static void Renew(Component& component) {
        if constexpr (!std::is_abstract_v<T>) {
            T& old = static_cast<T&>(component);
            const std::vector<FieldInfo>& fields = component.Type().Fields();
            KeepListRooms(fields, &component, true);
            if constexpr (requires(T & t) { t.KeepForReuse(); }) {
                auto kept = old.KeepForReuse();
                std::destroy_at(&old);
                std::construct_at(&old)->Reuse(std::move(kept));
            } else {
                std::destroy_at(&old);
                std::construct_at(&old);
            }
            KeepListRooms(fields, &component, false);
        }
    }

    static void KeepListRooms(const std::vector<FieldInfo>& fields, void* target, bool keep);
    static void Add(const std::type_info& type, ComponentType::Factory factory, ComponentType::Renewer renew,
                    void (*describe)(ComponentType&));
    static const ComponentType& Registered(const std::type_info& type);
};

}  // namespace vantage

// Registers a component type, once, at namespace scope in the source file that defines its Describe:
//   VANTAGE_COMPONENT(HitPart);
// Every library is linked whole, so the line registers the type even where no code names it.
#define VANTAGE_COMPONENT(Type) \
    [[maybe_unused]] static const bool vantageRegistered##Type = ::vantage::TypeRegistry::Register<Type>()
