/*
 * Checks how the player's rig walks between the posts of a walking mission after a kill: the
 * timing, the path, the camera limits and the enemy groups that appear. Follow steps the game and
 * turns what it sees into a few times and a count of moves, which the first test compares with a
 * worked-out timeline. The other tests drive the walks through KillStatusPlayerMover, which counts
 * the kill before it looks up the post. They cover walks in sequence, overlapping walks and a list
 * of posts that is too short.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "camera/ThirdPersonOrbitCamBasic.h"
#include "game/LevelData.h"
#include "game/MyGameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/FaultGuard.h"
#include "platform/core/Mathf.h"
#include "support/MissionScene.h"

using namespace vantage;
using namespace vantage::test;

namespace {
// The fixture's walking mission: its posts, groups and extra object stand ready.
constexpr int kWalking = 4;
constexpr float kWalkStep = 10.0f / 60.0f;  // one frame of walking at 60 fps

// Times are in seconds from the start of Follow. A value of -1 means that the event has not been
// seen; the first sighting is kept, later ones do not overwrite it.
struct WalkTimes {
    float tapHidden = -1.0f;
    float walkingFrom = -1.0f;
    float arrived = -1.0f;
    float tapShown = -1.0f;
    int moves = 0;
    glm::vec3 look{0.0f};  // the character's forward as the walk began
};

// Steps a walk frame by frame for at most `seconds`, noting when the prompt goes and comes, when the
// character walks, and how often the rig moves.
WalkTimes Follow(MissionScene& game, float seconds) {
    WalkTimes times;
    MyGameManager& manager = game.Manager();
    Animator& anim = *manager.PlayerCharacter->GetComponent<Animator>();
    glm::vec3 last = manager.Player->GetTransform().Position();
    // Counting from 1 makes t the time at the end of the frame just stepped: frame 60 gives 1.0.
    for (int frame = 1; frame <= static_cast<int>(seconds * 60.0f); ++frame) {
        game.Step();
        const float t = static_cast<float>(frame) / 60.0f;
        const glm::vec3 now = manager.Player->GetTransform().Position();
        // The small threshold keeps rounding noise in the position from counting as a move.
        times.moves += glm::distance(now, last) > 1e-6f ? 1 : 0;
        last = now;
        if (times.tapHidden < 0 && !manager.TapObj->ActiveSelf()) {
            times.tapHidden = t;
        }
        if (times.walkingFrom < 0 && anim.GetBool("Walking")) {
            times.walkingFrom = t;
            times.look = manager.PlayerCharacter->GetTransform().Forward();
        }
        if (times.walkingFrom >= 0 && times.arrived < 0 && !anim.GetBool("Walking")) {
            times.arrived = t;
        }
        // Waits for the prompt to have gone first; otherwise the prompt that is up at the
        // beginning would count as its return.
        if (times.tapHidden >= 0 && times.tapShown < 0 && manager.TapObj->ActiveSelf()) {
            times.tapShown = t;
        }
    }
    return times;
}

Transform& Post(MissionScene& game, int i) {
    return game.Find("Missions/M4/Post" + std::to_string(i)).GetTransform();
}

struct PostCase {
    const char* name;
    glm::vec3 offset;  // from the rig
    int moves;         // one a frame, the last one made after the rig first came within a unit
};

TEST(Walking, TheRigWalksToThePostAtTenUnitsASecondAndRestsFacingIt) {
    // The last offset is a 12-16-20 triangle, so its straight distance is 20 and it needs the same
    // 115 moves as the level case. A walk that ignored the height would have only 16 units to
    // cover and finish early.
    const PostCase cases[] = {
        {"under a unit away", {0.5f, 0.0f, 0.0f}, 0},
        {"20 units away", {0.0f, 0.0f, 20.0f}, 115},
        {"above the rig", {0.0f, 12.0f, 16.0f}, 115},
    };
    for (const PostCase& c : cases) {
        SCOPED_TRACE(c.name);
        MissionScene game;
        game.Play(kWalking);
        MyGameManager& manager = game.Manager();
        Transform& rig = manager.Player->GetTransform();
        Transform& post = Post(game, 0);
        post.SetPosition(rig.Position() + c.offset);
        post.SetEulerAngles({0.0f, 120.0f, 0.0f});
        // The prompt must be up beforehand, or Follow would note it as hidden in the first frame.
        manager.TapObj->SetActive(true);

        manager.MovePlayerToNextPosition(post);
        const WalkTimes times = Follow(game, 8.0f);

        EXPECT_NEAR(times.tapHidden, 1.0f, 0.02f) << "the kill's effects play out first";
        // 115 moves take about 1.92 seconds, so the prompt is due back at 2 + 1.92 + 1 = 4.92,
        // well inside the 8 seconds followed. Without a walk it is due at 3.
        const float walking = static_cast<float>(c.moves) / 60.0f;
        EXPECT_NEAR(times.tapShown, 2.0f + walking + 1.0f, 0.02f) << "then a second of turning to rest";
        EXPECT_NEAR(times.moves, c.moves, 1);
        if (c.moves > 0) {
            EXPECT_NEAR(times.walkingFrom, 2.0f, 0.02f);
            EXPECT_NEAR(times.arrived, 2.0f + walking, 0.02f) << "about 2 seconds for 20 units";
            // The last check, made before the last move, found the rig within a unit: it took one more step.
            const float left = glm::distance(rig.Position(), post.Position());
            // With steps of 1/6 unit the rig must come to rest between 0.667 and 0.833 units from
            // the post.
            EXPECT_LE(left, 1.0f - kWalkStep + 1e-3f);
            EXPECT_GT(left, 1.0f - 2.0f * kWalkStep - 1e-3f);
            EXPECT_NEAR(glm::dot(glm::normalize(post.Position() - rig.Position()), glm::normalize(c.offset)),
                        1.0f, 1e-4f)
                << "along the straight line, height included";
            EXPECT_NEAR(glm::dot(times.look, glm::normalize(c.offset)), 1.0f, 1e-3f)
                << "the character looked at the post, up or down";
        }
        ThirdPersonOrbitCamBasic& orbit = *manager.MainCamera->GetComponent<ThirdPersonOrbitCamBasic>();
        // The post faces 120 degrees and the limits lie 20 to either side, which gives 100 and
        // 140.
        EXPECT_FLOAT_EQ(orbit.minHorizontalAngle, 100.0f)
            << "the camera's limits centre on the post's facing";
        EXPECT_FLOAT_EQ(orbit.maxHorizontalAngle, 140.0f);
        EXPECT_LT(
            Mathf::Angle(manager.PlayerCharacter->GetTransform().Rotation(), orbit.CharacterRotation(100.0f)),
            1.0f)
            << "the character turned to its resting stance";
    }
}

TEST(Walking, KillsOneToThreeWalkToTheThreePostsAndBringTheGroups) {
    MissionScene game;
    game.Play(kWalking);
    MyGameManager& manager = game.Manager();
    PlayerWalkerMissionData& walk = manager.LD->PWMD;
    // Switched on first, so that finding it off at the end shows the walks hid it.
    walk.Extra->SetActive(true);
    // Groups visible after each kill; the third brings two at once. All four are checked every
    // time, so one that appears too early fails as well.
    const int groupsByKill[] = {1, 2, 4};
    for (int kill = 0; kill < 3; ++kill) {
        manager.KillStatusPlayerMover();
        for (int g = 0; g < 4; ++g) {
            EXPECT_EQ(walk.Enemies[g]->ActiveSelf(), g < groupsByKill[kill])
                << "kill " << kill + 1 << ", group " << g;
        }
        // Long enough for the walk to finish, so that the next kill does not start a second one on
        // top of it.
        game.StepSeconds(6.0f);
        EXPECT_LT(glm::distance(manager.Player->GetTransform().Position(), Post(game, kill).Position()), 1.0f)
            << "kill " << kill + 1 << " walks to post " << kill;
    }
    EXPECT_FALSE(walk.Extra->ActiveSelf()) << "the third post hides the extra object";
    EXPECT_TRUE(game.LogLines().empty()) << game.LogLines().front();
}

TEST(Walking, AKillDuringAWalkStartsASecondWalkAndTheLaterArrivalDecides) {
    MissionScene game;
    game.Play(kWalking);
    MyGameManager& manager = game.Manager();
    const glm::vec3 start = manager.Player->GetTransform().Position();
    Post(game, 0).SetPosition(start + glm::vec3(0.0f, 0.0f, 4.0f));
    Post(game, 1).SetPosition(start + glm::vec3(20.0f, 0.0f, 0.0f));
    Post(game, 1).SetEulerAngles({0.0f, 200.0f, 0.0f});
    manager.KillStatusPlayerMover();
    // Walking begins 2 seconds after a kill, and 4 units take roughly 0.3 seconds to come within
    // reach, so at 2.2 the first walk is still under way.
    game.StepSeconds(2.2f);
    manager.KillStatusPlayerMover();
    game.StepSeconds(8.0f);
    EXPECT_LT(glm::distance(manager.Player->GetTransform().Position(), Post(game, 1).Position()), 1.0f);
    // The post faces 200 degrees, which is -160 once brought into the range from -180 to 180.
    EXPECT_FLOAT_EQ(manager.MainCamera->GetComponent<ThirdPersonOrbitCamBasic>()->CharacterRot, -160.0f)
        << "the later arrival set the camera's limits";
    EXPECT_TRUE(manager.TapObj->ActiveSelf());
}

TEST(Walking, AWalkingMissionWithTooFewPostsStopsOnlyThatKillWithOneLogLine) {
    MissionScene game;
    game.Play(kWalking);
    MyGameManager& manager = game.Manager();
    // Leaves posts 0 and 1. Two kills use them up, and the third asks for index 2.
    manager.LD->PWMD.NxtStepPos.Resize(2);
    manager.KillStatusPlayerMover();
    game.StepSeconds(6.0f);
    manager.KillStatusPlayerMover();
    game.StepSeconds(6.0f);
    // Clears the log so that the counts below cover the third kill alone.
    game.ClearLog();
    // The guard takes the fault and returns false, so the test can go on to look at the state it
    // left.
    EXPECT_FALSE(FaultGuard::Run(&manager, "kill", [&] { manager.KillStatusPlayerMover(); }));
    EXPECT_EQ(game.LogLines().size(), 1u);
    EXPECT_EQ(game.CountLog("index 2 past a list of 2"), 1);
    EXPECT_EQ(manager.EnemyKillCounter, 3) << "the kill is counted before the walk is looked up";
    // Time for a walk to show itself if one had started in spite of the fault.
    game.StepSeconds(6.0f);
    EXPECT_LT(glm::distance(manager.Player->GetTransform().Position(), Post(game, 1).Position()), 1.0f)
        << "the rig stays at the last post it reached";
    EXPECT_TRUE(manager.TapObj->ActiveSelf());
    EXPECT_EQ(game.LogLines().size(), 1u) << "the game goes on";
}

}  // namespace
