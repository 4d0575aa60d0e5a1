#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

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
    assets.Add("material", "sky", std::make_unique<Material>("sky"));

    EXPECT_EQ(before->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(assets.Resolve<Material>("material:sky")->GetColor(), Color{});
}
