/*
 * Checks the locks on guns, characters and missions, and the buying and selecting of shop items. A
 * test stores flags and cash, starts the scene, opens the panel and clicks an item; that click
 * decides which action button shows, and the action button then buys or selects. Results are read
 * from the lock objects, the labels, the sounds and the stored settings. Cash and ownership flags
 * must be stored before Start when the scene is to begin with them.
 */
#include <fstream>
#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/MyGameManager.h"
#include "platform/data/SceneFile.h"
#include "platform/storage/StoredSettings.h"
#include "support/GameScene.h"
#include "support/TempFolder.h"

using namespace vantage;
using namespace vantage::test;

namespace {
// The shop fixture: guns 0 to 2 priced 0, 100 and 250; characters 0 to 4 priced 0 to 500; mission buttons
// 0, 1, 2 and 50. Every price label reads "scene" until a locker writes it.
class LockerShop : public GameScene {
public:
    LockerShop() : GameScene("shop/shop.json") {}

    void Start() {
        StoredSettings::SetInt("DailyReward", 1);
        Load();
        Step();
    }
    void OpenShop() {
        Manager().OnClickShop(true);
        Step();
    }
    // Which of the four action buttons show, in the order select gun, buy gun, select character, buy
    // character.
    std::string ActionButtons() {
        // One digit for each button: "0100" means that only the buy button for guns shows, "0010"
        // only the select button for characters.
        std::string shown;
        for (const char* name :
             {"SelectGunBtn", "UnlockGunBtn", "SelectCharacterBtn", "UnlockCharacterbtn"}) {
            shown += IsShown(std::string("Canvas/ShopPanel/") + name) ? '1' : '0';
        }
        return shown;
    }
};

// The button is a path below its panel and the label is the text expected on it: a price, a
// mission number, or the untouched "scene".
struct LockCase {
    const char* name;
    const char* button;
    const char* key;  // stored before the start, when not empty
    int stored;
    bool locked;
    const char* label;
};

void PrintTo(const LockCase& c, std::ostream* os) {
    *os << c.name;
}

class LockRule : public ::testing::TestWithParam<LockCase> {};

TEST_P(LockRule, ShowsTheLockAndThePriceOrNumberFromTheStoredFlag) {
    const LockCase& c = GetParam();
    LockerShop shop;
    if (*c.key != '\0') {
        StoredSettings::SetInt(c.key, c.stored);
    }
    shop.Start();
    // The path tells the two kinds apart: "Level2" sits in the mission panel, "Guns/Gun1" in the
    // shop. Only the panel that holds the button is opened.
    const bool mission = std::string(c.button).starts_with("Level");
    const std::string panel = mission ? "Canvas/LevelSelectionPanel/" : "Canvas/ShopPanel/";
    mission ? shop.Manager().MM_Lvl_Selection(true) : shop.OpenShop();
    const std::string path = panel + c.button;
    EXPECT_EQ(shop.IsShown(path + "/Lock"), c.locked);
    EXPECT_EQ(shop.IsShown(path + "/LockBg"), c.locked);
    EXPECT_EQ(shop.TextOf(path + "/Price"), c.label);
}

// A flag of exactly 1 unlocks a priced item, so a stored 2 still locks Gun2. A locked item shows
// its price, while an open one keeps the scene's text. Missions show their index plus one, locked
// or not: Level2 reads "3". Mission 1 stored as reached leaves mission 2 locked.
INSTANTIATE_TEST_SUITE_P(
    Items, LockRule,
    ::testing::Values(LockCase{"FreeGunKeepsItsSceneLabel", "Guns/Gun0", "", 0, false, "scene"},
                      LockCase{"FreeGunIgnoresItsFlag", "Guns/Gun0", "Gun0", 0, false, "scene"},
                      LockCase{"PricedGunNotBought", "Guns/Gun1", "", 0, true, "100"},
                      LockCase{"PricedGunBought", "Guns/Gun1", "Gun1", 1, false, "scene"},
                      LockCase{"AFlagOtherThanOneLocks", "Guns/Gun2", "Gun2", 2, true, "250"},
                      LockCase{"CharacterBought", "Characters/Char3", "Player3", 1, false, "scene"},
                      LockCase{"CharacterNotBought", "Characters/Char4", "", 0, true, "500"},
                      LockCase{"MissionZeroIsNeverLocked", "Level0", "", 0, false, "1"},
                      LockCase{"MissionReached", "Level1", "Level1", 1, false, "2"},
                      LockCase{"MissionBeyondProgress", "Level2", "Level1", 1, true, "3"}),
    [](const auto& info) { return std::string(info.param.name); });

struct PurchaseCase {
    const char* name;
    int balance;
    bool bought;
    int balanceAfter;
};

void PrintTo(const PurchaseCase& c, std::ostream* os) {
    *os << c.name;
}

class Purchase : public ::testing::TestWithParam<PurchaseCase> {};

TEST_P(Purchase, OfGunOneAtAHundred) {
    const PurchaseCase& c = GetParam();
    LockerShop shop;
    StoredSettings::SetInt("TotalCash", c.balance);
    shop.Start();
    shop.OpenShop();
    shop.Click("Canvas/ShopPanel/Guns/Gun1");
    ASSERT_EQ(shop.ActionButtons(), "0100") << "a locked gun offers only the buy button";
    // Forgets the sounds of opening the shop and picking the gun, so that only those of the buy
    // button are counted.
    shop.Audio().ClearStarted();
    shop.Click("Canvas/ShopPanel/UnlockGunBtn");
    shop.Step();

    EXPECT_EQ(StoredSettings::GetInt("TotalCash", 10), c.balanceAfter);
    EXPECT_EQ(shop.TextOf("Canvas/MM_Panel/Cash"), std::to_string(c.balanceAfter));
    // A refused purchase must leave no key at all, not even one holding 0.
    EXPECT_EQ(StoredSettings::HasKey("Gun1"), c.bought);
    EXPECT_EQ(shop.IsShown("Canvas/ShopPanel/Guns/Gun1/Lock"), !c.bought);
    EXPECT_EQ(shop.IsShown("Canvas/ShopNotObj"), !c.bought);
    EXPECT_EQ(shop.Played("click2"), c.bought ? 0 : 1) << "a refusal clicks; a purchase is silent";
    if (!c.bought) {
        EXPECT_EQ(shop.TextOf("Canvas/ShopNotObj/Label"), "Not enough cash.");
    }
    EXPECT_EQ(shop.ActionButtons(), "0100") << "the buttons stay until the next item click";
}

// Gun 1 costs 100. A balance of exactly 100 is enough and ends at 0, 99 is refused, and a negative
// balance is refused and left as it was.
INSTANTIATE_TEST_SUITE_P(Balances, Purchase,
                         ::testing::Values(PurchaseCase{"ExactlyThePrice", 100, true, 0},
                                           PurchaseCase{"MoreThanThePrice", 1000, true, 900},
                                           PurchaseCase{"OneBelowThePrice", 99, false, 99},
                                           PurchaseCase{"InDebt", -5, false, -5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Locker, BuyingThenClickingAgainOffersTheSelectButtonWhichStoresTheGun) {
    LockerShop shop;
    StoredSettings::SetInt("TotalCash", 300);
    shop.Start();
    shop.OpenShop();
    shop.Click("Canvas/ShopPanel/Guns/Gun2");
    shop.Click("Canvas/ShopPanel/UnlockGunBtn");
    // 300 less the price of 250.
    ASSERT_EQ(StoredSettings::GetInt("TotalCash", 10), 50);
    shop.Click("Canvas/ShopPanel/UnlockGunBtn");
    EXPECT_EQ(StoredSettings::GetInt("TotalCash", 10), 50) << "an owned gun is not sold again";

    // The action buttons change only on an item click, so the gun has to be clicked again before
    // the select button replaces the buy button.
    shop.Click("Canvas/ShopPanel/Guns/Gun2");
    EXPECT_EQ(shop.ActionButtons(), "1000");
    shop.Audio().ClearStarted();
    shop.Click("Canvas/ShopPanel/SelectGunBtn");
    EXPECT_EQ(StoredSettings::GetInt("CurrentGun", 0), 2);
    EXPECT_EQ(shop.Played("click1"), 1);
    EXPECT_EQ(shop.TextOf("Canvas/ShopNotObj/Label"), "Gun Selected.");
}

TEST(Locker, CharactersAreBoughtAndSelectedThroughTheirOwnButtons) {
    LockerShop shop;
    StoredSettings::SetInt("TotalCash", 160);
    shop.Start();
    shop.OpenShop();
    EXPECT_EQ(shop.ActionButtons(), "0010") << "the shop opens on the free character";
    shop.Click("Canvas/ShopPanel/Characters/Char1");
    EXPECT_EQ(shop.ActionButtons(), "0001");
    shop.Click("Canvas/ShopPanel/UnlockCharacterbtn");
    EXPECT_EQ(StoredSettings::GetInt("Player1", 0), 1);
    // 160 - 10 = 150, the price of character 1.
    EXPECT_EQ(StoredSettings::GetInt("TotalCash", 10), 10);
    shop.Click("Canvas/ShopPanel/Characters/Char1");
    shop.Click("Canvas/ShopPanel/SelectCharacterBtn");
    EXPECT_EQ(StoredSettings::GetInt("CurrentCharacter", 0), 1);
    EXPECT_EQ(shop.TextOf("Canvas/ShopNotObj/Label"), "Player Selected.");

    shop.Click("Canvas/ShopPanel/Characters/Char0");
    EXPECT_EQ(shop.ActionButtons(), "0010");
    // Only the select button shows at this point; even so, a click on the buy button must leave
    // the balance alone.
    shop.Click("Canvas/ShopPanel/UnlockCharacterbtn");
    EXPECT_EQ(StoredSettings::GetInt("TotalCash", 10), 10) << "a free character costs nothing";
}

TEST(Locker, ANegativePriceNeverPaysThePlayer) {
    // The shop fixture with gun 1 priced -50, as a mistyped scene would have it.
    nlohmann::json scene =
        nlohmann::json::parse(std::ifstream(std::string(VANTAGE_FIXTURE_DIR) + "/shop/shop.json"));
    // The indexes reach gun 1 by position, so reordering the objects in shop.json would lead this
    // loop to another item or to nothing.
    for (auto& component : scene["objects"][2]["children"][1]["children"][0]["children"][1]["components"]) {
        if (component["type"] == "Mylocker") {
            component["PriceAmount"] = -50;
        }
    }
    // Declared before the shop, so the folder is destroyed after it and the scene file exists as
    // long as the shop does.
    TempFolder folder;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the scene is read from it.
    std::ofstream(folder / "shop.json") << scene.dump();
    LockerShop shop;
    // Replaces the build list before Start, because Start is what loads the scene.
    shop.GetEngine().Scenes().SetBuildList({SceneFile::Builder(folder / "shop.json")});
    StoredSettings::SetInt("TotalCash", 10);
    shop.Start();
    shop.OpenShop();
    shop.Click("Canvas/ShopPanel/Guns/Gun1");
    shop.Click("Canvas/ShopPanel/UnlockGunBtn");
    // Subtracting a price of -50 would turn 10 into 60. The balance stays at 10, no key is stored
    // and the lock remains.
    EXPECT_EQ(StoredSettings::GetInt("TotalCash", 10), 10);
    EXPECT_FALSE(StoredSettings::HasKey("Gun1"));
    EXPECT_TRUE(shop.IsShown("Canvas/ShopPanel/Guns/Gun1/Lock"));
    EXPECT_EQ(shop.CountLog("price -50 is below 0"), 1);
}

}  // namespace
