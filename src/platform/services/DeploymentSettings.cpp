/*
 * Turns the deployment JSON into a store address and a list of promoted games, all or nothing.
 * Load checks the file and its size and passes the text to Read, which clears the old settings,
 * builds the new ones in locals and moves them into the members once the whole text has passed.
 * The helpers report a fault by throwing LoadError, with the place in the file in its text; Read
 * turns that into one warning and takes back the sprites it registered. The static getters read
 * the instance held by the current engine.
 */
#include "platform/services/DeploymentSettings.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/data/AssetRegistry.h"
#include "platform/data/LoadError.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/Sprite.h"

namespace vantage {

namespace {
constexpr const char* kNothingConfigured = "; no store page and no promotion banners";

// Throws on the first key outside `known`, so a misspelt field such as "storepage" fails the file
// instead of being silently ignored.
void OnlyFields(const nlohmann::json& object, std::initializer_list<std::string_view> known,
                const std::string& where) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            throw LoadError(where + "unknown field \"" + key + "\"");
        }
    }
}

// A missing field gives an empty string, but one present with another type, null included, throws.
// The contains check comes first because operator[] on a const object needs the key to exist.
std::string TextField(const nlohmann::json& object, const char* field, const std::string& where) {
    if (!object.contains(field)) {
        return {};
    }
    if (!object[field].is_string()) {
        throw LoadError(where + field + " is not a string");
    }
    return object[field].get<std::string>();
}

// Empty text passes because it means there is nothing to open. Other text gets the same check that
// UrlOpener::Open makes, so a bad link shows up at load instead of at a click.
std::string Address(const nlohmann::json& object, const char* field, const std::string& where) {
    std::string address = TextField(object, field, where);
    if (!address.empty()) {
        if (const auto problem = UrlOpener::Problem(address)) {
            throw LoadError(where + field + " is not an address the game may open: " + *problem);
        }
    }
    return address;
}
}  // namespace

DeploymentSettings& DeploymentSettings::Current() {
    return Engine::Current().Get<DeploymentSettings>();
}

bool DeploymentSettings::Configured() {
    return Current().configured_;
}

const std::string& DeploymentSettings::StorePage() {
    return Current().storePage_;
}

const std::vector<PromotedGame>& DeploymentSettings::Promotions() {
    return Current().promotions_;
}

bool DeploymentSettings::Load(const std::filesystem::path& file) {
    std::error_code error;
    std::string problem;
    std::string text;
    if (!std::filesystem::is_regular_file(file, error)) {
        problem = " is missing";
    } else {
        std::ifstream in(file, std::ios::binary);
        // One byte over the limit is asked for, so a file of 262145 bytes or more fills the buffer
        // and is told apart from one of exactly 262144, which is accepted.
        text.resize(kMaxFileBytes + 1);
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<std::size_t>(in.gcount()));
        if (in.bad()) {
            problem = " could not be read";
        } else if (text.size() > kMaxFileBytes) {
            problem = " is larger than " + std::to_string(kMaxFileBytes) + " bytes";
        }
    }
    if (!problem.empty()) {
        // Settings from an earlier load go too, since Read is not reached on this path to clear
        // them.
        Forget();
        Log::Warning("Deployment settings: " + file.string() + problem + kNothingConfigured);
        return false;
    }
    return Read(text, file.string());
}

void DeploymentSettings::Forget() {
    configured_ = false;
    storePage_.clear();
    promotions_.clear();
}

bool DeploymentSettings::Read(std::string_view text, const std::string& source) {
    Forget();
    AssetRegistry& assets = engine_.Get<AssetRegistry>();
    // Taken before any sprite is added, so a fault in a later entry also undoes the sprites of the
    // earlier ones.
    const AssetRegistry::Checkpoint before = assets.Save();
    try {
        const nlohmann::json root = nlohmann::json::parse(text);
        if (!root.is_object()) {
            throw LoadError("the file is not a JSON object");
        }
        OnlyFields(root, {"storePage", "promotions"}, "");
        std::string storePage = Address(root, "storePage", "");
        std::vector<PromotedGame> promotions;
        if (root.contains("promotions")) {
            const nlohmann::json& list = root["promotions"];
            if (!list.is_array()) {
                throw LoadError("promotions is not a list");
            }
            for (std::size_t i = 0; i < list.size(); ++i) {
                const std::string where = "promotions[" + std::to_string(i) + "].";
                const nlohmann::json& entry = list[i];
                if (!entry.is_object()) {
                    // Drops the trailing dot, giving "promotions[2] is not an object".
                    throw LoadError(where.substr(0, where.size() - 1) + " is not an object");
                }
                OnlyFields(entry, {"title", "link", "picture"}, where);
                if (!entry.contains("picture")) {
                    throw LoadError(where + "picture is missing");
                }
                PromotedGame game{TextField(entry, "title", where), Address(entry, "link", where), {}};
                const std::string name = "deployment_promotion" + std::to_string(i);
                try {
                    game.picture =
                        Asset<Sprite>(&assets.Add("sprite", name, Sprite::Define(name, entry["picture"])));
                } catch (const LoadError& e) {
                    throw LoadError(where + "picture: " + e.what());
                }
                promotions.push_back(std::move(game));
            }
        }
        storePage_ = std::move(storePage);
        promotions_ = std::move(promotions);
        configured_ = true;
        return true;
    } catch (const nlohmann::json::exception& e) {
        Log::Warning("Deployment settings: " + source + " is not valid JSON (" + e.what() + ")" +
                     kNothingConfigured);
    } catch (const LoadError& e) {
        Log::Warning("Deployment settings: " + source + ": " + e.what() + kNothingConfigured);
    }
    assets.Restore(before);
    return false;
}

}  // namespace vantage
