/*
 * Checks that a SceneEnvironment writes its fields into the shared RenderSettings at the moment it
 * is enabled, so the one enabled last decides the sky and fog. Each object is therefore built
 * inactive, given its fields and only then activated. The settings keep no tie to the component,
 * and a later direct change simply replaces what it wrote.
 */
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

TEST(SceneEnvironment, PutsItsSkyAndFogIntoTheRenderSettingsEachTimeItIsEnabled) {
    test::SceneHarness harness;
    AssetRegistry& assets = harness.GetEngine().Get<AssetRegistry>();
    // Empty definitions will do, since the two skies are told apart by name alone.
    assets.Define("material", "menu_sky", nlohmann::json::object());
    assets.Define("material", "shop_sky", nlohmann::json::object());
    EXPECT_FALSE(RenderSettings::Current().Skybox());

    GameObject& object = harness.ActiveScene().CreateObject("Environment");
    // Inactive before the component is added; otherwise it would be enabled at once, with its
    // fields still at their defaults.
    object.SetActive(false);
    SceneEnvironment& environment = object.AddComponent<SceneEnvironment>();
    test::SetField(environment, "Skybox", "material:menu_sky");
    test::SetField(environment, "Fog", true);
    test::SetField(environment, "FogColor", {0.1, 0.2, 0.3});
    test::SetField(environment, "FogDensity", 0.05);
    test::SetField(environment, "FogStart", 10.0);
    test::SetField(environment, "FogEnd", 90.0);
    test::SetField(environment, "AmbientLight", "#ffffff");
    EXPECT_FALSE(RenderSettings::Current().Skybox()) << "not enabled yet";

    object.SetActive(true);
    EXPECT_EQ(RenderSettings::Current().Skybox()->Name(), "menu_sky");
    EXPECT_TRUE(RenderSettings::Current().Fog());
    EXPECT_EQ(RenderSettings::Current().FogColor(), (Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_FLOAT_EQ(RenderSettings::Current().FogDensity(), 0.05f);
    EXPECT_FLOAT_EQ(RenderSettings::Current().FogStart(), 10.0f);
    EXPECT_FLOAT_EQ(RenderSettings::Current().FogEnd(), 90.0f);
    EXPECT_EQ(RenderSettings::Current().AmbientLight(), Color{});

    // A mission's own environment, enabled with its mission, takes over; the scene's comes back when it is
    // enabled again.
    GameObject& mission = harness.ActiveScene().CreateObject("Mission");
    mission.SetActive(false);
    SceneEnvironment& own = mission.AddComponent<SceneEnvironment>();
    test::SetField(own, "Skybox", "material:shop_sky");
    test::SetField(own, "FogDensity", 0.02);
    mission.SetActive(true);
    EXPECT_EQ(RenderSettings::Current().Skybox()->Name(), "shop_sky");
    // This environment never sets Fog or FogStart, yet they read false and 0 instead of the first
    // one's true and 10: enabling writes the unset fields too.
    EXPECT_FALSE(RenderSettings::Current().Fog());
    EXPECT_FLOAT_EQ(RenderSettings::Current().FogStart(), 0.0f);
    // The mission stays active meanwhile, so it is the order of enabling that decides.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(RenderSettings::Current().Skybox()->Name(), "menu_sky");

    // Game code changes the sky afterwards (the shop, zombie mode).
    RenderSettings::Current().SetSkybox(assets.Resolve<Material>("material:shop_sky"));
    EXPECT_EQ(RenderSettings::Current().Skybox()->Name(), "shop_sky");
}
