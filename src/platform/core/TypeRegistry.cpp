/*
 * Holds component types in two stages: registration only queues a type, and the next lookup
 * describes what is queued and enters it by C++ type and by scene name. Lookups all pass through
 * DescribedTypes, so a type queued after the first lookup is still picked up by a later one.
 */
#include "platform/core/TypeRegistry.h"

#include <map>

#include "platform/core/Component.h"
#include "platform/core/SceneFault.h"
#include "platform/core/TypeName.h"

namespace vantage {

namespace {
struct Pending {
    const std::type_info* type;
    ComponentType::Factory factory;
    ComponentType::Renewer renew;
    void (*describe)(ComponentType&);
};

// byType owns the descriptions and byName borrows them. The pointers hold because each description
// has its own heap allocation and no entry is ever removed.
struct Types {
    std::vector<Pending> pending;
    std::map<std::type_index, std::unique_ptr<ComponentType>> byType;
    std::map<std::string, const ComponentType*, std::less<>> byName;
};

// Function-local, so registrations from any file's static initialisers find it made.
Types& AllTypes() {
    static Types types;
    return types;
}

// Scene files name a type by its class name alone.
std::string SceneName(const std::type_info& type) {
    std::string name = ReadableTypeName(type);
    // A type game::HitPart becomes HitPart. A template name is kept whole, since its last "::" may
    // lie inside the arguments.
    if (name.find('<') == std::string::npos && name.rfind("::") != std::string::npos) {
        name = name.substr(name.rfind("::") + 2);
    }
    return name;
}

// Describes the types registered since the last use; a clash of names is a fault, not a silent pick.
Types& DescribedTypes() {
    Types& types = AllTypes();
    while (!types.pending.empty()) {
        // Taken off the queue before describe runs, so a lookup made from inside describe would
        // not meet the same entry again.
        Pending next = std::move(types.pending.back());
        types.pending.pop_back();
        // Registering one C++ type twice is harmless; only two different types sharing a scene
        // name are a fault.
        if (types.byType.contains(*next.type)) {
            continue;
        }
        auto made = std::make_unique<ComponentType>(SceneName(*next.type), *next.type,
                                                    std::move(next.factory), next.renew);
        if (types.byName.contains(made->Name())) {
            throw SceneFault("two component types are named " + made->Name() + ", one of them " +
                             ReadableTypeName(*next.type));
        }
        ComponentType& type = *made;
        next.describe(type);
        types.byName.emplace(type.Name(), &type);
        types.byType.emplace(*next.type, std::move(made));
    }
    return types;
}
}  // namespace

void TypeRegistry::Add(const std::type_info& type, ComponentType::Factory factory,
                       ComponentType::Renewer renew, void (*describe)(ComponentType&)) {
    AllTypes().pending.push_back({&type, std::move(factory), renew, describe});
}

// Renew calls this twice for the same address: with keep true before the old component is
// destroyed, and with keep false once the new one stands there.
void TypeRegistry::KeepListRooms(const std::vector<FieldInfo>& fields, void* target, bool keep) {
    for (const FieldInfo& field : fields) {
        if (field.keepRoom) {
            field.keepRoom(target, keep);
        }
    }
}

const ComponentType& TypeRegistry::Registered(const std::type_info& type) {
    Types& types = DescribedTypes();
    const auto found = types.byType.find(type);
    if (found == types.byType.end()) {
        throw SceneFault("component type " + ReadableTypeName(type) +
                         " is not registered: its source file needs VANTAGE_COMPONENT");
    }
    return *found->second;
}

const ComponentType* TypeRegistry::Find(std::string_view name) {
    Types& types = DescribedTypes();
    const auto found = types.byName.find(name);
    return found == types.byName.end() ? nullptr : found->second;
}

// The result is in name order, because it follows the sorted byName map.
std::vector<const ComponentType*> TypeRegistry::All() {
    std::vector<const ComponentType*> all;
    for (const auto& [name, type] : DescribedTypes().byName) {
        all.push_back(type);
    }
    return all;
}

}  // namespace vantage
