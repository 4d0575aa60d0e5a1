// What a deployment of the game sets without a new build: the store page that "rate us" opens and the
// games that the menu banners promote, read from deployment.json in the content folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Subsystem.h"
#include "platform/data/Asset.h"

namespace vantage {

class Engine;
struct Sprite;

struct PromotedGame {
    std::string title;
    // Empty: the banner shows the picture and opens nothing.
    std::string link;
    Asset<Sprite> picture;
};

// The file, one JSON object:
//   {"storePage": "market://details?id=...",
//    "promotions": [{"title": "...", "link": "https://...", "picture": {"texture": "ads/x.png"}}]}
// Every field may be empty or left out; a non-empty address must be one the URL opener accepts, a picture
// is a sprite definition. Nothing is kept from a file with any fault.
class DeploymentSettings : public Subsystem {
public:
    static constexpr const char* kFileName = "deployment.json";
    static constexpr std::size_t kMaxFileBytes = 256 * 1024;

    explicit DeploymentSettings(Engine& engine) : engine_(engine) {}

    // False, with one log line naming the file and what is wrong, when the file is missing or malformed;
    // nothing is then configured.
    bool Load(const std::filesystem::path& file);
    bool Read(std::string_view text, const std::string& source);

    // Whether a file was read without fault.
    static bool Configured();
    static const std::string& StorePage();
    static const std::vector<PromotedGame>& Promotions();

private:
    static DeploymentSettings& Current();
    void Forget();

    Engine& engine_;
    bool configured_ = false;
    std::string storePage_;
    std::vector<PromotedGame> promotions_;
};

}  // namespace vantage
