/*
 * Runs a menu with two banners under different deployment files and checks which picture each
 * banner shows, when it changes and which link a click opens. The fixture installs a recording
 * launcher and the promotions before it loads the scene; after that the tests only move time,
 * hide, show or click banners and read the results. Promotion pictures are named by their position
 * in the list, which lets a test derive the expected link from the picture.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/services/DeploymentSettings.h"
#include "platform/services/RecordingUrlLauncher.h"
#include "platform/services/UrlOpener.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "support/GameScene.h"

using namespace vantage;
using namespace vantage::test;

namespace {
// The menu of the shop fixture, with two banners, under a deployment file's promotions.
class Banners : public GameScene {
public:
    // `promotions` is the JSON list of the deployment file; empty: no file at all.
    explicit Banners(const std::string& promotions) : GameScene("shop/shop.json") {
        opened_ = &GetEngine().Get<UrlOpener>().InstallLauncher(std::make_unique<RecordingUrlLauncher>());
        // An empty string skips the read altogether, whereas "[]" reads a file with an empty list;
        // the last two tests depend on the difference.
        if (!promotions.empty()) {
            GetEngine().Get<DeploymentSettings>().Read(R"({"promotions": )" + promotions + "}",
                                                       "deployment.json");
        }
        // A first start would open the daily reward panel, so the setting is stored with the value
        // it has after a claim.
        StoredSettings::SetInt("DailyReward", 1);
        Load();
        Step();
    }

    std::string Picture(const char* banner) {
        const Asset<Sprite> sprite =
            Find(std::string("Canvas/MM_Panel/") + banner).GetComponent<Image>()->GetSprite();
        return sprite ? sprite->name : "";
    }
    const std::vector<std::string>& Opened() const { return opened_->Opened(); }

private:
    RecordingUrlLauncher* opened_;
};

// Twenty promoted games, each with a picture of its own colour and a link of its own.
std::string ManyGames() {
    std::string list = "[";
    for (int i = 0; i < 20; ++i) {
        // Seven characters and the terminator fill the buffer exactly. The largest red value is 19
        // * 10 = 190, be in hex, so two digits are enough; game 3 gets #1e2040.
        char colour[8];
        std::snprintf(colour, sizeof colour, "#%02x2040", i * 10);
        list += std::string(i ? "," : "") + R"({"title": "Game )" + std::to_string(i) +
                R"(", "link": "https://example.com/game)" + std::to_string(i) +
                R"(", "picture": {"color": ")" + colour + R"("}})";
    }
    return list + "]";
}

TEST(InHouseAds, OneAdIsShownByEveryBannerAndKeptByEveryRefresh) {
    Banners menu(
        R"([{"title": "Only", "link": "https://example.com/only", "picture": {"color": "#ff0000"}}])");
    EXPECT_EQ(menu.Picture("Banner"), "deployment_promotion0");
    EXPECT_EQ(menu.Picture("Banner2"), "deployment_promotion0");
    // Covers the refreshes due at 10 and 20 seconds; with a single ad both must choose it again.
    menu.StepSeconds(25.0f);
    EXPECT_EQ(menu.Picture("Banner"), "deployment_promotion0");
    menu.Click("Canvas/MM_Panel/Banner");
    EXPECT_EQ(menu.Opened(), std::vector<std::string>{"https://example.com/only"});
}

TEST(InHouseAds, EachBannerRefreshesEveryTenSecondsFromWhenItWasShown) {
    Banners menu(ManyGames());
    menu.StepSeconds(4.0f);
    // Banner2 is hidden at 4 s and shown again at 9 s, so its next refresh is due at 19 s, while
    // that of Banner stays at 10 s. The checks fall at 9.9, 10.1 and 19.1 s, close around these
    // moments. The inequality checks need a new choice to differ from the picture before it.
    menu.Find("Canvas/MM_Panel/Banner2").SetActive(false);
    const std::string first = menu.Picture("Banner");
    const std::string hidden = menu.Picture("Banner2");
    menu.StepSeconds(5.0f);
    menu.Find("Canvas/MM_Panel/Banner2").SetActive(true);
    const std::string reshown = menu.Picture("Banner2");
    EXPECT_NE(reshown, hidden) << "shown again, it chooses at once";

    menu.StepSeconds(0.9f);
    EXPECT_EQ(menu.Picture("Banner"), first) << "9.9 s after it was shown";
    menu.StepSeconds(0.2f);
    EXPECT_NE(menu.Picture("Banner"), first) << "10 s after it was shown";
    EXPECT_EQ(menu.Picture("Banner2"), reshown) << "its own rhythm runs from its own showing";
    menu.StepSeconds(9.0f);
    EXPECT_NE(menu.Picture("Banner2"), reshown);

    // Each banner opens the link of the ad it shows.
    menu.Click("Canvas/MM_Panel/Banner");
    // What follows the prefix is the list index: deployment_promotion7 must have opened the link
    // that ends in game7.
    const std::string picture = menu.Picture("Banner");
    ASSERT_EQ(menu.Opened().size(), 1u);
    EXPECT_EQ(menu.Opened()[0],
              "https://example.com/game" + picture.substr(std::string("deployment_promotion").size()));
}

TEST(InHouseAds, WithoutPromotionsTheBannersShowTheGamesOwnModesAndOpenNothing) {
    Banners menu("[]");
    const std::set<std::string> own = {"own_zombie", "own_practice"};
    EXPECT_TRUE(own.count(menu.Picture("Banner")));
    EXPECT_TRUE(own.count(menu.Picture("Banner2")));
    menu.Click("Canvas/MM_Panel/Banner");
    EXPECT_TRUE(menu.Opened().empty());
    EXPECT_EQ(menu.CountLog("url:"), 0);
}

TEST(InHouseAds, WithoutADeploymentFileTheBannersHideAndTheMenuGoesOn) {
    Banners menu("");
    EXPECT_FALSE(menu.IsShown("Canvas/MM_Panel/Banner"));
    EXPECT_FALSE(menu.IsShown("Canvas/MM_Panel/Banner2"));
    EXPECT_TRUE(menu.IsShown("Canvas/MM_Panel"));
    EXPECT_EQ(menu.CountLog("fault"), 0);
}

}  // namespace
