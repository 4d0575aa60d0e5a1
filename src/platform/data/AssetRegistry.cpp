/*
 * Stores assets under "prefix:name" keys, makes them with the function registered for their kind,
 * and hands them out as raw pointers. Those pointers may outlast an entry, so Store and Restore
 * move what they replace to a retired list instead of freeing it.
 */
#include "platform/data/AssetRegistry.h"

#include <nlohmann/json.hpp>

#include "platform/PlatformTypes.h"
#include "platform/core/TypeName.h"

namespace vantage {

AssetRegistry::AssetRegistry(Engine&) {
    RegisterPlatformAssetKinds(*this);
}

std::string AssetRegistry::Key(std::string_view prefix, std::string_view name) {
    std::string key(prefix);
    key += ':';
    key += name;
    return key;
}

void AssetRegistry::Define(std::string_view prefix, const std::string& name,
                           const nlohmann::json& definition) {
    auto kind = kinds_.find(std::string(prefix));
    if (kind == kinds_.end()) {
        throw LoadError("unknown asset kind \"" + std::string(prefix) + "\"");
    }
    std::string key = Key(prefix, name);
    auto found = assets_.find(key);
    // An asset added by code has no definition, so defining the same key from a scene file always
    // replaces it.
    if (found != assets_.end() && found->second.type == kind->second.type && found->second.definition &&
        *found->second.definition == definition) {
        // The next scene defines what the last one did (the splash's sounds in the game scene): nothing
        // is made again.
        return;
    }
    // The kind's define runs before Store touches the map, so a definition that throws leaves the
    // earlier asset in place.
    Store(std::move(key), Entry{kind->second.type, kind->second.define(name, definition),
                                std::make_shared<const nlohmann::json>(definition)});
}

const void* AssetRegistry::ResolveRaw(std::string_view reference, const std::type_info& type) const {
    const std::size_t colon = reference.find(':');
    if (colon == std::string_view::npos) {
        throw LoadError("asset reference \"" + std::string(reference) +
                        "\" has no kind (expected kind:name)");
    }
    auto found = assets_.find(reference);
    if (found == assets_.end()) {
        throw LoadError("no asset \"" + std::string(reference) + "\"");
    }
    // The match must be exact, a base class is not accepted: Resolve casts the untyped pointer
    // straight to T.
    if (found->second.type != type) {
        throw LoadError("asset \"" + std::string(reference) + "\" is not a " + ReadableTypeName(type));
    }
    return found->second.asset.get();
}

}  // namespace vantage

namespace vantage {

AssetRegistry::Checkpoint AssetRegistry::Save() const {
    Checkpoint checkpoint;
    // Copies the entries but shares the assets, so pointers handed out before a Restore still
    // match afterwards.
    checkpoint.assets = assets_;
    return checkpoint;
}

void AssetRegistry::Restore(const Checkpoint& checkpoint) {
    for (auto& [key, entry] : assets_) {
        // Assets that the checkpoint also holds are retired too; shared ownership lets them stand
        // in both places.
        retired_.push_back(entry.asset);
    }
    assets_ = checkpoint.assets;
}

void AssetRegistry::Store(std::string key, Entry entry) {
    auto found = assets_.find(key);
    if (found != assets_.end()) {
        retired_.push_back(std::move(found->second.asset));
        found->second = std::move(entry);
    } else {
        assets_.emplace(std::move(key), std::move(entry));
    }
}

}  // namespace vantage
