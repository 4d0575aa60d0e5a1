#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/data/AssetRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "support/DesktopFixture.h"

using namespace vantage;

namespace {

bool IsTintBlue(const Color& c) {
    return c.b > 0.4f && c.r < 0.15f && c.g < 0.15f;
}

// The tests' arm (tests/fixtures/models/arm.glb) seen from its left side, its tinted Spine painted blue,
// drawn with GL 3.3 core and with OpenGL ES 3.0.
class GlSkinnedPassTest : public test::DesktopFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        DesktopFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        OpenWindow(GetParam());
        AssetRegistry& assets = GetEngine().Get<AssetRegistry>();
        assets.Add("model", "arm", Model::Define("arm", {{"file", "models/arm.glb"}}, VANTAGE_FIXTURE_DIR));
        auto blue = std::make_unique<Material>("blue");
        blue->SetColor({0.0f, 0.0f, 1.0f, 1.0f});
        const Asset<Material> tint(&assets.Add("material", "blue", std::move(blue)));
        // One state whose clip is over within a frame: the body stands raised from the second frame on.
        assets.Define("controller", "raised", nlohmann::json::parse(R"({
            "states": [{"name": "Raise", "clip": {"name": "raise", "length": 0.001}}]})"));
        GetEngine().Get<RenderSettings>().SetAmbientLight({0.3f, 0.3f, 0.3f, 1.0f});

        Scene& scene = ActiveScene();
        GameObject& eye = scene.CreateObject("Eye");
        eye.GetTransform().SetPosition({-6.0f, 1.2f, 0.0f});
        eye.GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
        eye.SetTag(Camera::kMainCameraTag);
        eye.AddComponent<Camera>();
        GameObject& sun = scene.CreateObject("Sun");
        sun.GetTransform().SetEulerAngles({30.0f, 60.0f, 0.0f});
        sun.AddComponent<Light>();
        figure_ = &scene.CreateObject("Figure");
        auto& body = figure_->AddComponent<SkinnedMeshRenderer>();
        body.SetModel(assets.Resolve<Model>("model:arm"));
        body.SetMaterials({tint});
        Runner().RunFrames(2);
    }

    // The middle of the blue pixels, in pixels from the bottom left; -1 when there are none.
    glm::vec2 BlueCentre(const ImagePixels& shot) {
        glm::vec2 sum(0.0f);
        int count = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (IsTintBlue(PixelColor(shot, x, y))) {
                    sum += glm::vec2(x, y);
                    ++count;
                }
            }
        }
        return count < 50 ? glm::vec2(-1.0f) : sum / static_cast<float>(count);
    }

    GameObject* figure_ = nullptr;
};

TEST_P(GlSkinnedPassTest, DrawsTheBodyInTheAnimatorsPose) {
    const glm::vec2 standing = BlueCentre(Screenshot());
    auto& animator = figure_->AddComponent<Animator>();
    animator.SetController(GetEngine().Get<AssetRegistry>().Resolve<AnimatorController>("controller:raised"));
    Runner().RunFrames(3);
    const glm::vec2 raised = BlueCentre(Screenshot());

    // Upright, the blue Spine stands above the middle of the picture; raised, it points ahead (+z, the
    // camera's left) at the height of its joint: its middle half a metre (26 pixels here) left and down.
    ASSERT_GT(standing.x, 0.0f);
    ASSERT_GT(raised.x, 0.0f);
    EXPECT_NEAR(standing.x, kWidth / 2.0f, 10.0f);
    EXPECT_GT(standing.y, kHeight / 2.0f);
    EXPECT_NEAR(raised.x, standing.x - 26.0f, 5.0f);
    EXPECT_NEAR(raised.y, standing.y - 26.0f, 5.0f);
}

INSTANTIATE_TEST_SUITE_P(Dialects, GlSkinnedPassTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "OpenGlEs" : "OpenGl"; });

}  // namespace
