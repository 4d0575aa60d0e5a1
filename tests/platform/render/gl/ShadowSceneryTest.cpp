#include <gtest/gtest.h>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/gl/ShadowScenery.h"

using namespace vantage;

namespace {

using SceneryPlan = ShadowScenery::Plan;
using SceneryCaster = ShadowScenery::Caster;

const int kSceneryHouse = 0;
const int kSceneryTree = 0;
const int kSceneryGun = 0;
const int kSceneryBoxMesh = 0;
const int kSceneryGunMesh = 0;
const glm::mat4 kSceneryLight = glm::ortho(-1.0f, 1.0f, -1.0f, 1.0f);
const glm::mat4 kSceneryLightLater = glm::translate(kSceneryLight, {0.1f, 0.0f, 0.0f});

SceneryCaster SceneryHouse(std::uint64_t stamp = 5) {
    return {&kSceneryHouse, &kSceneryBoxMesh, stamp};
}
SceneryCaster SceneryTree(std::uint64_t stamp = 6) {
    return {&kSceneryTree, &kSceneryBoxMesh, stamp};
}
SceneryCaster SceneryGun(std::uint64_t stamp) {
    return {&kSceneryGun, &kSceneryGunMesh, stamp};
}

// Feeds frames to one ShadowScenery and keeps what it said of the last.
struct SceneryFrames {
    SceneryPlan Next(const glm::mat4& light, const std::vector<SceneryCaster>& casters) {
        return scenery.Update(light, casters, kept);
    }
    ShadowScenery scenery;
    std::vector<bool> kept;
};

TEST(ShadowSceneryTest, KeepsWhatStandsStillAndDrawsWhatMovesEveryFrame) {
    SceneryFrames frames;
    // The first frame has nothing to compare with: everything is drawn, nothing kept.
    EXPECT_EQ(frames.Next(kSceneryLight, {SceneryHouse(), SceneryGun(10), SceneryTree()}),
              SceneryPlan::DrawAll);
    EXPECT_EQ(frames.kept, (std::vector<bool>{false, false, false}));
    // The second keeps what stood still since the first; the gun moved.
    EXPECT_EQ(frames.Next(kSceneryLight, {SceneryHouse(), SceneryGun(11), SceneryTree()}),
              SceneryPlan::Redraw);
    EXPECT_EQ(frames.kept, (std::vector<bool>{true, false, true}));
    // From then on the kept map serves while the gun goes on moving, and while it stands still.
    EXPECT_EQ(frames.Next(kSceneryLight, {SceneryHouse(), SceneryGun(12), SceneryTree()}),
              SceneryPlan::Reuse);
    EXPECT_EQ(frames.kept, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(frames.Next(kSceneryLight, {SceneryHouse(), SceneryGun(12), SceneryTree()}),
              SceneryPlan::Reuse);
    EXPECT_EQ(frames.kept, (std::vector<bool>{true, false, true}));
    // A new caster is drawn over the kept map until the map is drawn again.
    const int crate = 0;
    EXPECT_EQ(frames.Next(kSceneryLight,
                          {SceneryHouse(), SceneryGun(12), SceneryTree(), {&crate, &kSceneryBoxMesh, 20}}),
              SceneryPlan::Reuse);
    EXPECT_EQ(frames.kept, (std::vector<bool>{true, false, true, false}));
}

TEST(ShadowSceneryTest, DrawsTheKeptMapAgainWhenWhatItShowsChanges) {
    struct Case {
        const char* what;
        std::vector<SceneryCaster> then;
        std::vector<bool> kept;
    };
    const Case cases[] = {
        {"a kept caster moved", {SceneryHouse(7), SceneryTree()}, {false, true}},
        {"a kept caster left the light's box or was disabled", {SceneryTree()}, {true}},
        {"a kept caster's mesh changed",
         {{&kSceneryHouse, &kSceneryGunMesh, 5}, SceneryTree()},
         {false, true}},
    };
    for (const Case& c : cases) {
        SceneryFrames frames;
        frames.Next(kSceneryLight, {SceneryHouse(), SceneryTree()});
        ASSERT_EQ(frames.Next(kSceneryLight, {SceneryHouse(), SceneryTree()}), SceneryPlan::Redraw);
        // The change shows at once: what changed is drawn over a fresh map of the rest.
        EXPECT_EQ(frames.Next(kSceneryLight, c.then), SceneryPlan::Redraw) << c.what;
        EXPECT_EQ(frames.kept, c.kept) << c.what;
        EXPECT_EQ(frames.Next(kSceneryLight, c.then), SceneryPlan::Reuse) << c.what;
    }
}

TEST(ShadowSceneryTest, KeepsNothingWhileTheLightsBoxMoves) {
    SceneryFrames frames;
    frames.Next(kSceneryLight, {SceneryHouse(), SceneryTree()});
    ASSERT_EQ(frames.Next(kSceneryLight, {SceneryHouse(), SceneryTree()}), SceneryPlan::Redraw);
    // The camera turned, and the box with it: the kept map shows the wrong ground.
    EXPECT_EQ(frames.Next(kSceneryLightLater, {SceneryHouse(), SceneryTree()}), SceneryPlan::DrawAll);
    EXPECT_EQ(frames.kept, (std::vector<bool>{false, false}));
    // Once the box holds still for a frame the map is drawn again.
    EXPECT_EQ(frames.Next(kSceneryLightLater, {SceneryHouse(), SceneryTree()}), SceneryPlan::Redraw);
    EXPECT_EQ(frames.kept, (std::vector<bool>{true, true}));
    // Back to the first box: the map was drawn for another since.
    EXPECT_EQ(frames.Next(kSceneryLight, {SceneryHouse(), SceneryTree()}), SceneryPlan::DrawAll);
    // SceneryFrames without shadows forget it altogether.
    frames.Next(kSceneryLight, {SceneryHouse(), SceneryTree()});
    frames.scenery.Forget();
    EXPECT_EQ(frames.Next(kSceneryLight, {SceneryHouse(), SceneryTree()}), SceneryPlan::DrawAll);
}

}  // namespace
