// Every component type the engine knows, by C++ type and by the name scene files use.
#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/ComponentType.h"

namespace vantage {

class TypeRegistry {
public:
    // The description of T, made on first use from T::Describe (inherited from Component when T has none).
    template <class T>
    static const ComponentType& Of() {
        static const ComponentType& type = Add(typeid(T), &Make<T>, &T::Describe);
        return type;
    }

    // By the name scene files use; null when no such type was registered.
    static const ComponentType* Find(std::string_view name);
    static std::vector<const ComponentType*> All();

private:
    template <class T>
    static std::unique_ptr<Component> Make() {
        if constexpr (std::is_abstract_v<T>) {
            return nullptr;
        } else {
            return std::make_unique<T>();
        }
    }

    static const ComponentType& Add(const std::type_info& type, ComponentType::Factory factory,
                                    void (*describe)(ComponentType&));
};

}  // namespace vantage
