#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/data/AssetRegistry.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SceneEnvironment.h"
#include "support/FieldValues.h"
#include "support/SceneHarness.h"

using namespace vantage;

TEST(SceneEnvironment, PutsTheScenesSkyIntoTheRenderSettingsWhenItWakes) {
    test::SceneHarness harness;
    AssetRegistry& assets = harness.GetEngine().Get<AssetRegistry>();
    assets.Define("material", "menu_sky", nlohmann::json::object());
    assets.Define("material", "shop_sky", nlohmann::json::object());
    EXPECT_FALSE(RenderSettings::Current().Skybox());

    GameObject& object = harness.ActiveScene().CreateObject("Environment");
    object.SetActive(false);
    SceneEnvironment& environment = object.AddComponent<SceneEnvironment>();
    test::SetField(environment, "Skybox", "material:menu_sky");
    test::SetField(environment, "Fog", true);
    test::SetField(environment, "FogColor", {0.1, 0.2, 0.3});
    test::SetField(environment, "FogDensity", 0.05);
    test::SetField(environment, "AmbientLight", "#ffffff");
    EXPECT_FALSE(RenderSettings::Current().Skybox()) << "not awake yet";

    object.SetActive(true);
    EXPECT_EQ(RenderSettings::Current().Skybox()->Name(), "menu_sky");
    EXPECT_TRUE(RenderSettings::Current().Fog());
    EXPECT_EQ(RenderSettings::Current().FogColor(), (Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_FLOAT_EQ(RenderSettings::Current().FogDensity(), 0.05f);
    EXPECT_EQ(RenderSettings::Current().AmbientLight(), Color{});

    // Game code changes the sky afterwards (the shop, zombie mode).
    RenderSettings::Current().SetSkybox(assets.Resolve<Material>("material:shop_sky"));
    EXPECT_EQ(RenderSettings::Current().Skybox()->Name(), "shop_sky");
}
