#include "platform/core/TypeRegistry.h"

#include <map>

#include "platform/core/Component.h"
#include "platform/core/TypeName.h"

namespace vantage {

namespace {
struct Types {
    std::map<std::type_index, std::unique_ptr<ComponentType>> byType;
    std::map<std::string, const ComponentType*, std::less<>> byName;
};
Types& TheTypes() {
    static Types types;
    return types;
}
}  // namespace

const ComponentType& TypeRegistry::Add(const std::type_info& type, ComponentType::Factory factory,
                                       ComponentType::Renewer renew, void (*describe)(ComponentType&)) {
    Types& types = TheTypes();
    auto found = types.byType.find(type);
    if (found != types.byType.end()) {
        return *found->second;
    }
    // Scene files name a type by its class name alone.
    std::string name = ReadableTypeName(type);
    if (name.find('<') == std::string::npos && name.rfind("::") != std::string::npos) {
        name = name.substr(name.rfind("::") + 2);
    }
    auto made = std::make_unique<ComponentType>(name, type, std::move(factory), renew);
    ComponentType& ref = *made;
    types.byType.emplace(type, std::move(made));
    describe(ref);
    types.byName.emplace(ref.Name(), &ref);
    return ref;
}

void TypeRegistry::KeepListRooms(const std::vector<FieldInfo>& fields, void* target, bool keep) {
    for (const FieldInfo& field : fields) {
        if (field.keepRoom) {
            field.keepRoom(target, keep);
        }
    }
}

const ComponentType* TypeRegistry::Find(std::string_view name) {
    Types& types = TheTypes();
    auto found = types.byName.find(name);
    return found == types.byName.end() ? nullptr : found->second;
}

std::vector<const ComponentType*> TypeRegistry::All() {
    std::vector<const ComponentType*> all;
    for (const auto& [name, type] : TheTypes().byName) {
        all.push_back(type);
    }
    return all;
}

}  // namespace vantage
