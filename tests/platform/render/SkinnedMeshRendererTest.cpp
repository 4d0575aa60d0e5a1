#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/data/AssetRegistry.h"
#include "platform/data/TypeBuilder.h"
#include "platform/render/BoneAttachment.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "support/SceneHarness.h"

using namespace vantage;

namespace {

// Notes where the zone is when the clip's event reaches the figure.
class Marker : public Component {
public:
    static void Describe(ComponentType& type) { TypeBuilder<Marker>(type).Op("Mark", &Marker::Mark); }
    void Mark() { marks.push_back(zone->GetTransform().Position()); }
    GameObject* zone = nullptr;
    std::vector<glm::vec3> marks;
};
VANTAGE_COMPONENT(Marker);

// The tests' arm (tests/fixtures/models/arm.glb) on a figure at (10, 0, 0) whose animator rests in "Rest"
// (a clip the model lacks) until "Go" raises the Spine over two seconds with a half-second crossfade; the
// clip marks its middle. A zone sits on the Spine's top.
class SkinnedMeshRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        AssetRegistry& assets = GetEngine().Get<AssetRegistry>();
        assets.SetContentFolder(VANTAGE_FIXTURE_DIR);
        assets.Define("model", "arm", {{"file", "models/arm.glb"}});
        assets.Define("controller", "arm", nlohmann::json::parse(R"({
            "parameters": [{"name": "Go", "type": "trigger"}],
            "states": [{"name": "Rest", "clip": {"name": "rest", "length": 1, "loop": true}},
                       {"name": "Raise", "clip": {"name": "raise", "length": 2,
                                                  "events": [{"time": 1.0, "operation": "Mark"}]}}],
            "transitions": [{"from": "Rest", "to": "Raise", "duration": 0.5,
                             "conditions": [{"parameter": "Go", "mode": "trigger"}]}]})"));
        Scene& scene = harness_.ActiveScene();
        figure_ = &scene.CreateObject("Figure");
        figure_->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
        animator_ = &figure_->AddComponent<Animator>();
        animator_->SetController(assets.Resolve<AnimatorController>("controller:arm"));
        GameObject& look = scene.CreateObject("Look", &figure_->GetTransform());
        body_ = &look.AddComponent<SkinnedMeshRenderer>();
        body_->SetModel(assets.Resolve<Model>("model:arm"));
        zone_ = &scene.CreateObject("Zone", &figure_->GetTransform());
        zone_->GetTransform().SetLocalPosition({0.0f, 2.0f, 0.0f});
        zone_->AddComponent<BoneAttachment>().Bone = "Spine";
        marker_ = &figure_->AddComponent<Marker>();
        marker_->zone = zone_;
        harness_.Step();
    }

    Engine& GetEngine() { return harness_.GetEngine(); }
    glm::vec3 Tip() const { return glm::vec3(body_->SkinMatrices()[1] * glm::vec4(0.0f, 2.0f, 0.0f, 1.0f)); }

    test::SceneHarness harness_;
    GameObject* figure_ = nullptr;
    Animator* animator_ = nullptr;
    SkinnedMeshRenderer* body_ = nullptr;
    GameObject* zone_ = nullptr;
    Marker* marker_ = nullptr;
};

TEST_F(SkinnedMeshRendererTest, PlaysTheStatesClipStretchedToItsLengthAfterACrossfade) {
    // A clip the model lacks stands the body at rest.
    EXPECT_NEAR(Tip().y, 2.0f, 1e-4f);
    animator_->SetTrigger("Go");
    harness_.Step(2);  // seen, then taken
    ASSERT_TRUE(animator_->IsInState("Raise"));
    // A quarter second on: a quarter of the way into a 2 s state is 11 degrees of the file's one-second
    // raise, half faded in from rest.
    harness_.StepSeconds(0.25f);
    const float faded = Tip().z;
    EXPECT_GT(faded, 0.0f);
    EXPECT_LT(faded, std::sin(glm::radians(90.0f * 0.27f / 2.0f)));
    harness_.StepSeconds(0.75f);
    EXPECT_FALSE(animator_->IsInTransition());
    // Held at the end, and the zone has ridden up with the Spine's top.
    harness_.StepSeconds(1.5f);
    EXPECT_NEAR(Tip().z, 1.0f, 1e-3f);
    const glm::vec3 zone = zone_->GetTransform().Position();
    EXPECT_NEAR(zone.x, 10.0f, 1e-3f);
    EXPECT_NEAR(zone.y, 1.0f, 1e-3f);
    EXPECT_NEAR(zone.z, 1.0f, 1e-3f);
}

TEST_F(SkinnedMeshRendererTest, EventsFireAtTheirMarkedTimeWithThePoseOfThatFrame) {
    animator_->SetTrigger("Go");
    harness_.Step(2);
    while (marker_->marks.empty() && animator_->StateTime() < 2.0) {
        harness_.Step();
    }
    ASSERT_EQ(marker_->marks.size(), 1u);
    EXPECT_NEAR(animator_->StateTime(), 1.0, 1.0 / 60.0 + 1e-6);
    // The zone moves in LateUpdate, after the event: the mark holds the frame before's place, near 45
    // degrees.
    const float half = 0.70710678f;
    EXPECT_NEAR(marker_->marks[0].y, 1.0f + half, 0.03f);
    EXPECT_NEAR(marker_->marks[0].z, half, 0.03f);
}

TEST_F(SkinnedMeshRendererTest, WalksInItsWalkingStateOnlyWhileItsFigureMoves) {
    body_->WalkInState = "Rest";
    body_->WalkClip = "raise";
    harness_.StepSeconds(0.5f);
    EXPECT_NEAR(Tip().z, 0.0f, 1e-4f);
    for (int frame = 0; frame < 30; ++frame) {
        figure_->GetTransform().SetPosition(figure_->GetTransform().Position() +
                                            glm::vec3(0.0f, 0.0f, 0.05f));
        harness_.Step();
    }
    EXPECT_GT(Tip().z, 0.3f);
    harness_.StepSeconds(0.5f);
    EXPECT_NEAR(Tip().z, 0.0f, 1e-4f);
}

TEST_F(SkinnedMeshRendererTest, AZoneOnAJointTheModelLacksStaysAndIsNamedOnce) {
    GameObject& zone = harness_.ActiveScene().CreateObject("Lost", &figure_->GetTransform());
    zone.GetTransform().SetLocalPosition({0.0f, 1.5f, 0.0f});
    zone.AddComponent<BoneAttachment>().Bone = "Tail";
    harness_.Step(3);
    EXPECT_NEAR(zone.GetTransform().Position().y, 1.5f, 1e-5f);
    EXPECT_EQ(harness_.CountLog("model \"arm\" has no joint \"Tail\""), 1);
}

}  // namespace
