/*
 * Checks three small scene components through a SceneHarness: a menu camera swayed by drags, a
 * water material that scrolls, and a component that hides the pointer. Each test creates its
 * objects, scripts the input or the time scale, steps frames and reads the result from the
 * transform, the material or the input source. The order of steps matters, as each stage goes on
 * from the state the last one left.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "camera/CursorLockHide.h"
#include "camera/MM_Camera.h"
#include "camera/Water.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/data/AssetRegistry.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/time/Time.h"
#include "support/SceneHarness.h"

using namespace vantage;
using namespace vantage::test;

namespace {
// Brings the yaw into the range from -180 to 180, so that 350 reads as -10 and can be compared
// with limits on both sides of zero.
float Yaw(const Transform& t) {
    const float y = t.LocalEulerAngles().y;
    return y > 180.0f ? y - 360.0f : y;
}
}  // namespace

TEST(MM_Camera, SwaysWithHorizontalDragsInsideItsLimitsAndEasesBack) {
    SceneHarness h;
    GameObject& view = h.ActiveScene().CreateObject("MenuCamera");
    MM_Camera& camera = view.AddComponent<MM_Camera>();
    camera.Rot = -10.0f;
    camera.Tilt = 8.0f;
    camera.X_Min = -40.0f;
    camera.X_Max = 20.0f;
    h.Step();
    EXPECT_NEAR(Yaw(view.GetTransform()), -10.0f, 1e-3f);
    EXPECT_NEAR(view.GetTransform().LocalEulerAngles().x, 8.0f, 1e-3f);

    // A fast drag to the right: "Mouse X" well past 1 counts as 1, a sway toward 100 degrees.
    h.ScriptedInput().Press({900.0f, 500.0f});
    h.Step();
    float lastYaw = Yaw(view.GetTransform());
    // Four seconds of dragging give the eased offset time to pass the limit. The yaw may hold
    // still at the end but must not turn back.
    for (int frame = 0; frame < 60 * 4; ++frame) {
        h.ScriptedInput().Drag({40.0f, 0.0f});
        h.Step();
        EXPECT_FLOAT_EQ(camera.angleH, 100.0f);
        EXPECT_GE(Yaw(view.GetTransform()), lastYaw - 1e-4f);
        lastYaw = Yaw(view.GetTransform());
    }
    // The yaw is Rot plus TempH, so the limit of 20 is met at an offset of 20 - (-10) = 30. TempH
    // goes on growing beyond that while the camera holds its last yaw.
    EXPECT_GT(camera.TempH, 30.0f) << "the offset eased on past the limit";
    EXPECT_LT(lastYaw, 20.0f) << "the camera froze at its last turn inside the open interval";
    EXPECT_GT(lastYaw, 19.0f);

    // Let go: the offset eases back toward the base yaw; the camera follows once inside the limits.
    h.ScriptedInput().Release();
    // The goal drops to 0 at once, but after two seconds the offset has not yet come back below
    // 30, so the yaw has not moved.
    h.StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(camera.angleH, 0.0f);
    EXPECT_NEAR(Yaw(view.GetTransform()), lastYaw, 1e-4f) << "still outside: frozen";
    h.StepSeconds(10.0f);
    EXPECT_LT(Yaw(view.GetTransform()), lastYaw - 5.0f);
    EXPECT_NEAR(Yaw(view.GetTransform()), camera.Rot + camera.TempH, 1e-3f);
}

TEST(Water, ScrollsItsMaterialInGameTime) {
    SceneHarness h;
    AssetRegistry& assets = h.GetEngine().Get<AssetRegistry>();
    assets.Define("material", "sky", nlohmann::json::parse(R"({"color": "#8fb8e0"})"));
    Water& water = h.ActiveScene().CreateObject("Sky").AddComponent<Water>();
    water.WaterMat = assets.Resolve<Material>("material:sky");
    // Reads the offset from the material library afresh at each call, so each check sees the value
    // of that moment.
    auto offset = [&] {
        return MaterialLibrary::Current().Edit(water.WaterMat).GetTextureOffset(Material::kMainTexture).x;
    };
    h.StepSeconds(2.0f);
    EXPECT_NEAR(offset(), 0.06f, 1e-4f) << "0.03 texture widths a second";
    Time::SetTimeScale(0.1f);
    // The step is measured in unscaled time: one second at a scale of 0.1 adds 0.03 * 0.1 = 0.003,
    // taking 0.06 to 0.063.
    h.StepSeconds(1.0f);
    EXPECT_NEAR(offset(), 0.063f, 1e-4f) << "slow motion scrolls slowly";
    Time::SetTimeScale(0.0f);
    h.StepSeconds(1.0f);
    EXPECT_NEAR(offset(), 0.063f, 1e-4f) << "a pause stands still";
}

TEST(CursorLockHide, HidesAndLocksThePointerWhileActiveAndGivesItBack) {
    SceneHarness h;
    ScriptedInputSource& input = h.ScriptedInput();
    GameObject& intro = h.ActiveScene().CreateObject("Intro");
    intro.AddComponent<CursorLockHide>();
    h.Step(2);
    EXPECT_FALSE(input.CursorVisible());
    EXPECT_EQ(input.CursorLock(), CursorLockMode::Locked);
    // Deactivating the object has to undo both the hiding and the lock, without the component
    // being destroyed.
    intro.SetActive(false);
    h.Step();
    EXPECT_TRUE(input.CursorVisible()) << "the screens after it have buttons to press";
    EXPECT_EQ(input.CursorLock(), CursorLockMode::None);
}
