#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/GameContent.h"
#include "game/MissionRules.h"
#include "game/MyGameManager.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/storage/StoredSettings.h"
#include "shooting/ImpactEffect.h"
#include "support/GameScene.h"

using namespace vantage;
using namespace vantage::test;

namespace {

// A start of the shipped scene: the stored settings a retry leaves for the next load, and the object
// that stands shown once the set-up is done.
struct SceneStart {
    std::string name;
    std::vector<std::pair<std::string, int>> settings;
    std::string shown;
    int arena = -1;  // an arena asked for at start, as the command line's --arena asks
};

std::vector<SceneStart> SceneStarts(int missions) {
    std::vector<SceneStart> rows;
    for (int m = 0; m < missions; ++m) {
        rows.push_back({"mission " + std::to_string(m),
                        {{"PlayingMission", 1}, {"CurrentMission", m}},
                        "Missions/M" + std::to_string(m)});
    }
    const char* const arenas[] = {"Practice", "RifleZombies", "PrisonerZombies"};
    for (int a = 0; a < 3; ++a) {
        rows.push_back({std::string("arena ") + arenas[a], {}, std::string("Arenas/") + arenas[a], a});
    }
    return rows;
}

// The generator writes the scene's impact effects; the code names them by kind.
void ExpectOneEffectPerKind(GameScene& game) {
    EXPECT_EQ(game.Find("HitEffects").GetTransform().ChildCount(), ImpactEffect::kCount);
    for (int kind = 0; kind < ImpactEffect::kCount; ++kind) {
        EXPECT_TRUE(game.Effect(kind).GetComponent<ParticleSystem>()) << "effect " << kind;
    }
}

// The generator's mission table gives walks and bosses to the missions whose numbers the code's rules make
// walking and boss missions.
void ExpectWalksAndBossesWhereTheRulesAre(GameScene& game) {
    const int missions = game.Find("Missions").GetTransform().ChildCount();
    for (int m = 0; m < missions; ++m) {
        const std::string mission = "Missions/M" + std::to_string(m);
        EXPECT_EQ(game.Find(mission + "/Group0").GetTransform().ChildCount() > 0,
                  MissionRules::Has(MissionRules::kWalkingBoss, m))
            << mission << ": a walking boss mission has soldiers at its first post, no other mission has";
        EXPECT_EQ(game.ActiveScene().Find(mission + "/Boss") != nullptr,
                  MissionRules::Has(MissionRules::kBossCounter, m))
            << mission << ": a boss mission has its boss beside the soldiers, no other mission has";
    }
}

void ExpectCleanLog(const GameScene& game) {
    for (const std::string& line : game.LogLines()) {
        EXPECT_EQ(line.find("fault"), std::string::npos) << line;
        EXPECT_EQ(line.find("not loaded"), std::string::npos) << line;
    }
}

// The arenas play on for a few seconds after their start-up: waves walk in, targets come up.
TEST(ShippedScene, EveryMissionAndArenaSetsUpWithoutAFault) {
    GameScene game;
    UseGameContent(game.GetEngine(), VANTAGE_CONTENT_DIR);
    game.Load();
    game.Step();
    ASSERT_TRUE(MyGameManager::Instance) << "the game scene did not load";
    ExpectCleanLog(game);
    ExpectOneEffectPerKind(game);
    ExpectWalksAndBossesWhereTheRulesAre(game);
    EXPECT_EQ(game.ActiveScene().Find("Canvas/Result/YouDiedPanel/RetryBtn"), nullptr)
        << "a retry would replay the stored mission, not the arena the player died in";
    EXPECT_NE(game.ActiveScene().Find("Canvas/Result/YouDiedPanel/HomeBtn"), nullptr);
    const std::vector<SceneStart> rows = SceneStarts(game.Find("Missions").GetTransform().ChildCount());
    ASSERT_FALSE(rows.empty());
    for (const SceneStart& row : rows) {
        SCOPED_TRACE(row.name);
        game.ClearLog();
        for (const auto& [key, value] : row.settings) {
            StoredSettings::SetInt(key, value);
        }
        if (row.arena >= 0) {
            MyGameManager::OpenArenaAtStart(row.arena);
        }
        game.Reload();
        game.StepSeconds(row.arena >= 0 ? 8.0f : 2.0f);
        EXPECT_TRUE(game.IsShown(row.shown));
        ExpectCleanLog(game);
    }
}

TEST(ShippedScene, TheTestsSceneHasOneImpactEffectPerKindToo) {
    GameScene game;
    game.Load();
    game.Step();
    ExpectOneEffectPerKind(game);
}

}  // namespace
