// Shared content by kind and name ("sprite:boss_3", "clip:gun_shot"), defined by scene files or by code.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Subsystem.h"
#include "platform/data/Asset.h"
#include "platform/data/LoadError.h"

namespace vantage {

class Engine;

class AssetRegistry : public Subsystem {
public:
    explicit AssetRegistry(Engine& engine);

    // A kind of asset under a prefix; `define` makes one from a scene file's definition (throwing LoadError).
    template <class T>
    void AddKind(std::string prefix,
                 std::function<std::unique_ptr<T>(const std::string& name, const nlohmann::json&)> define) {
        kinds_.insert_or_assign(std::move(prefix),
                                Kind{typeid(T), [define](const std::string& name, const nlohmann::json& d) {
                                         return std::shared_ptr<void>(define(name, d));
                                     }});
    }

    template <class T>
    const T& Add(std::string_view prefix, const std::string& name, std::unique_ptr<T> asset) {
        const T* raw = asset.get();
        Store(Key(prefix, name), Entry{typeid(T), std::shared_ptr<void>(std::move(asset))});
        return *raw;
    }

    // Defines (or redefines) an asset of a registered kind from a scene file.
    void Define(std::string_view prefix, const std::string& name, const nlohmann::json& definition);
    bool HasKind(std::string_view prefix) const { return kinds_.find(std::string(prefix)) != kinds_.end(); }

    // The folder that definitions naming files ({"file": "sounds/shot.wav"}) are read from; the app sets it.
    void SetContentFolder(std::filesystem::path folder) { contentFolder_ = std::move(folder); }
    const std::filesystem::path& ContentFolder() const { return contentFolder_; }

    // "prefix:name" to an asset of type T; throws LoadError naming what is wrong.
    template <class T>
    Asset<T> Resolve(std::string_view reference) const {
        return Asset<T>(static_cast<const T*>(ResolveRaw(reference, typeid(T))));
    }
    template <class T>
    Asset<T> Find(std::string_view prefix, const std::string& name) const {
        auto found = assets_.find(Key(prefix, name));
        if (found == assets_.end() || found->second.type != typeid(T)) {
            return {};
        }
        return Asset<T>(static_cast<const T*>(found->second.asset.get()));
    }

    // What is defined now, to go back to when a scene file fails its checks.
    class Checkpoint;
    Checkpoint Save() const;
    void Restore(const Checkpoint& checkpoint);

private:
    struct Kind {
        std::type_index type;
        std::function<std::shared_ptr<void>(const std::string&, const nlohmann::json&)> define;
    };
    struct Entry {
        std::type_index type;
        std::shared_ptr<void> asset;
        // What it was made from; an identical definition of the same name keeps the asset.
        std::shared_ptr<const nlohmann::json> definition = nullptr;
    };

    static std::string Key(std::string_view prefix, std::string_view name);
    void Store(std::string key, Entry entry);
    const void* ResolveRaw(std::string_view reference, const std::type_info& type) const;

    std::map<std::string, Kind> kinds_;
    std::map<std::string, Entry, std::less<>> assets_;
    std::filesystem::path contentFolder_;
    // Replaced assets stay alive: components may still point at them.
    std::vector<std::shared_ptr<void>> retired_;

public:
    class Checkpoint {
        friend class AssetRegistry;
        std::map<std::string, Entry, std::less<>> assets;
    };
};

}  // namespace vantage
