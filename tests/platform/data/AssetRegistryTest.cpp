/*
 * Checks what happens when a name in AssetRegistry is defined again. Resolve gives the current
 * asset, while references taken earlier keep the one they had; an identical definition changes
 * nothing, so its asset is reused.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/data/AssetRegistry.h"
#include "platform/render/Material.h"
#include "support/SceneHarness.h"

using namespace vantage;

TEST(AssetRegistry, RedefiningAnAssetLeavesEarlierReferencesValid) {
    test::SceneHarness harness;
    AssetRegistry& assets = harness.GetEngine().Get<AssetRegistry>();
    assets.Define("material", "sky", nlohmann::json::parse(R"({"color": [1, 0, 0]})"));
    const Asset<Material> before = assets.Resolve<Material>("material:sky");
    assets.Define("material", "sky", nlohmann::json::parse(R"({"color": [0, 0, 1]})"));
    // Add puts in a finished material where Define gave only JSON, so both ways of replacing are
    // tried before the old reference is read.
    assets.Add("material", "sky", std::make_unique<Material>("sky"));

    EXPECT_EQ(before->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(assets.Resolve<Material>("material:sky")->GetColor(), Color{});
}

TEST(AssetRegistry, TheSameDefinitionAgainKeepsTheAssetItMade) {
    test::SceneHarness harness;
    AssetRegistry& assets = harness.GetEngine().Get<AssetRegistry>();
    const auto tone = nlohmann::json::parse(R"({"synth": "tone", "length": 0.5})");
    assets.Define("clip", "music", tone);
    // Kept as a bare address, since the test is about identity: two clips made from the same JSON
    // would sound alike but differ here.
    const AudioClip* first = assets.Resolve<AudioClip>("clip:music").Get();
    assets.Define("clip", "music", tone);
    EXPECT_EQ(assets.Resolve<AudioClip>("clip:music").Get(), first)
        << "a later scene's identical sound is not made again";
    assets.Define("clip", "music", nlohmann::json::parse(R"({"synth": "tone", "length": 0.25})"));
    EXPECT_NE(assets.Resolve<AudioClip>("clip:music").Get(), first);
    EXPECT_FLOAT_EQ(assets.Resolve<AudioClip>("clip:music")->Length(), 0.25f);
    EXPECT_FLOAT_EQ(first->Length(), 0.5f) << "the one replaced stays alive";
}
