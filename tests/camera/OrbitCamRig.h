// A mission's camera set-up for tests: the player target, the main camera with the orbit camera on it.
#pragma once

#include <gtest/gtest.h>

#include "camera/ThirdPersonOrbitCamBasic.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "support/SceneHarness.h"

namespace vantage::test {

struct OrbitCamRig {
    OrbitCamRig()
        : player(h.ActiveScene().CreateObject("Player")),
          view(h.ActiveScene().CreateObject("MainCamera")),
          lens(view.AddComponent<Camera>()),
          orbit(view.AddComponent<ThirdPersonOrbitCamBasic>()) {
        orbit.CamTarget = player;
    }

    // Runs the set-up frame and opens the limits wide, so that turns are not clamped.
    void StartUnlimited() {
        h.Step();
        orbit.minHorizontalAngle = -1000.0f;
        orbit.SetMaxHorizontalAngle(1000.0f);
        orbit.minVerticalAngle = -1000.0f;
        orbit.SetMaxVerticalAngle(1000.0f);
    }

    SceneHarness h;
    GameObject& player;
    GameObject& view;
    Camera& lens;
    ThirdPersonOrbitCamBasic& orbit;
};

// For tests of one scenario; tables build a rig per case.
class OrbitCamTest : public ::testing::Test, protected OrbitCamRig {};

}  // namespace vantage::test
