/*
 * Plays one seeded run from scene load to a filled report, standing in for the person at the
 * controls. It swaps the engine's input for a scripted source, picks the mission or arena before
 * loading, then steps frames until play begins. From there the bot and the engine take turns, one
 * thought and one frame, until an outcome is written. The report combines the bot's own shot
 * counts with changes read from the game manager and the player.
 */
#include "app/bot/MissionRun.h"

#include <memory>

#include "game/LevelData.h"
#include "game/MyGameManager.h"
#include "game/StoredKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/storage/StoredSettings.h"
#include "player/FPS_Player.h"
#include "player/PlayerController.h"

namespace vantage {

namespace {
constexpr float kFrame = 1.0f / 60.0f;
// Set-up takes under two seconds; a scene that never gets there is broken.
constexpr int kLongestSetUpFrames = 60 * 10;
// The success pays out after its panel shows.
constexpr float kPayoutSeconds = 2.0f;

bool Shown(const Ref<GameObject>& panel) {
    return panel && panel->ActiveInHierarchy();
}

// Also guards the code after set-up: MissionPlayer and the rules read LD without a check, which
// holds only once this has been true.
bool InPlay(MyGameManager& manager) {
    return manager.LD && manager.LoadingPanel && !manager.LoadingPanel->ActiveSelf() &&
           Shown(manager.Gp_Panel);
}

// The rig the player plays this mission with.
PlayerHealth& MissionPlayer(MyGameManager& manager) {
    if (manager.LD->IsRiffle) {
        return *manager.RiffleGun->GetComponent<FPS_Player>();
    }
    return *manager.PlayerCharacter->GetComponent<PlayerController>();
}
}  // namespace

std::optional<BotReport> MissionRun::Play(Engine& engine, std::string& failure) const {
    engine.GetRandom().Seed(seed);
    auto source = std::make_unique<ScriptedInputSource>();
    // Ownership moves to the input system on the next line, so this reference is kept for the bot
    // to queue input through.
    ScriptedInputSource& input = *source;
    engine.Get<InputSystem>().SetSource(std::move(source));
    if (arena >= 0) {
        MyGameManager::OpenArenaAtStart(arena);
    } else {
        StoredSettings::SetInt(StoredKeys::kCurrentMission, mission);
        StoredSettings::SetInt(StoredKeys::kPlayingMission, 1);
    }
    failure = engine.Scenes().LoadSceneNow(0);
    if (!failure.empty()) {
        return std::nullopt;
    }

    BotReport report;
    report.mission = arena >= 0 ? -1 : mission;
    report.arena = arena;
    report.seed = seed;
    for (int frame = 0;
         frame < kLongestSetUpFrames && !(MyGameManager::Instance && InPlay(*MyGameManager::Instance));
         ++frame) {
        engine.Frame(kFrame);
    }
    // The loop above also ends when its 600 frames run out, so the state is tested again before
    // the manager is used.
    if (!MyGameManager::Instance || !InPlay(*MyGameManager::Instance)) {
        report.outcome = "the mission never came into play";
        return report;
    }
    MyGameManager& manager = *MyGameManager::Instance;
    // Cash and health are read after set-up, so the report covers only what play itself changed.
    const int cashBefore = manager.CurrentCashBalance();
    const int healthBefore = MissionPlayer(manager).CurrentHealth;
    const BotRules missionRules =
        arena >= 0 ? BotRules{} : BotRules::ForMission(mission, manager.LD->NoOfEnemy);
    MissionBot bot(input, rules ? *rules : missionRules, seed, skill);

    while (report.outcome.empty()) {
        bot.Think(kFrame);
        engine.Frame(kFrame);
        // Result panels are tested before the time limits, so a win on the very frame the time
        // runs out still counts as won.
        if (Shown(manager.completePanel)) {
            report.won = true;
            report.outcome = "won";
        } else if (Shown(manager.failPanel) || Shown(manager.YouDiedPanel)) {
            report.outcome = MissionPlayer(manager).DeadAlready ? "the player died" : "the mission failed";
        } else if (bot.PlaySeconds() >= timeLimit) {
            // An arena has no end of its own: lasting its time is its success.
            report.won = arena >= 0;
            report.outcome = arena >= 0 ? "played its time" : "time ran out";
        } else if (arena < 0 && bot.SecondsWithoutTarget() >= blindLimit) {
            report.outcome = "no enemy in sight";
        }
    }
    report.seconds = bot.PlaySeconds();
    if (report.won) {
        for (int frame = 0; frame < static_cast<int>(kPayoutSeconds / kFrame); ++frame) {
            engine.Frame(kFrame);
        }
    }
    const MissionBot::Tally& counts = bot.Counts();
    report.shots = counts.shots;
    report.hits = counts.hits;
    report.headShots = counts.headShots;
    report.firstTargetSeconds = counts.firstTargetSeconds;
    // Health below zero counts as zero: falling from 100 to -20 reports 100 damage, not 120. It is
    // a net figure, so health regained during play lowers it.
    report.damageTaken = healthBefore - std::max(MissionPlayer(manager).CurrentHealth, 0);
    report.kills = manager.TotalEnemyKillCounter + manager.ZombieKillCount;
    report.cashEarned = manager.CurrentCashBalance() - cashBefore;
    return report;
}

}  // namespace vantage
