/*
 * Checks the shipped character models against the scene that uses them. The first test goes
 * through the bodies below the missions and the player's rig, and asks each model for the clips
 * its controllers name and the joints its hit zones hang on. The second plays a death on one
 * soldier and watches his head zone come down with the body. Both put the shipped content in place
 * before loading.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameContent.h"
#include "game/MyGameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"
#include "platform/render/BoneAttachment.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/storage/StoredSettings.h"
#include "support/GameScene.h"

using namespace vantage;
using namespace vantage::test;

namespace {

// The controllers a body plays: its animator's, or for the player's characters (whose controller the
// manager sets for the weapon) both of the manager's.
std::vector<const AnimatorController*> ControllersOf(const SkinnedMeshRenderer& body,
                                                     const MyGameManager& manager) {
    const Animator* animator = body.GetGameObject().GetComponentInParent<Animator>().Get();
    if (animator == nullptr) {
        // The caller asserts that the list is not empty, so a body without an animator fails
        // there.
        return {};
    }
    if (const AnimatorController* own = animator->Controller().Get()) {
        return {own};
    }
    // Either may be null; the caller checks each one before reading its states.
    return {manager.SniperController.Get(), manager.BowArrowController.Get()};
}

// The committed models against the scene that wears them: a clip renamed in the art scripts, or a zone on a
// joint the rig lost, would leave a body standing at rest while the game plays on.
TEST(ShippedPeople, EveryBodyHasTheClipsItsStateMachinePlaysAndItsZonesFindTheirJoints) {
    GameScene game;
    UseGameContent(game.GetEngine(), VANTAGE_CONTENT_DIR);
    game.Load();
    game.Step();
    ASSERT_TRUE(MyGameManager::Instance) << "the game scene did not load";
    std::vector<SkinnedMeshRenderer*> bodies;
    for (const char* root : {"Missions", "PlayerRig"}) {
        game.Find(root).GetComponentsInChildren(bodies, true);
    }
    int soldiers = 0;
    for (const SkinnedMeshRenderer* body : bodies) {
        SCOPED_TRACE(body->GetGameObject().Path());
        ASSERT_TRUE(body->GetModel());
        const Model& model = *body->GetModel();
        const std::vector<const AnimatorController*> controllers = ControllersOf(*body, game.Manager());
        ASSERT_FALSE(controllers.empty());
        for (const AnimatorController* controller : controllers) {
            ASSERT_NE(controller, nullptr);
            for (const AnimatorController::State& state : controller->States()) {
                // A negative index means that the model has no clip of that name.
                EXPECT_GE(model.FindClip(state.clip.name), 0) << model.name << " lacks " << state.clip.name;
            }
        }
        if (!body->WalkInState.empty()) {
            EXPECT_GE(model.FindClip(body->WalkClip), 0) << model.name;
        }
        std::vector<BoneAttachment*> zones;
        // Searched from the body's parent, because the zones hang beside the body and not below
        // it.
        body->GetTransform().Parent()->GetGameObject().GetComponentsInChildren(zones, true);
        for (const BoneAttachment* zone : zones) {
            EXPECT_GE(model.FindJoint(zone->Bone), 0) << model.name << " lacks " << zone->Bone;
        }
        // Counts bodies with at least one zone, however many they have.
        soldiers += zones.empty() ? 0 : 1;
    }
    // Guards against a pass over a nearly empty scene, where the loop would have had little to
    // check.
    EXPECT_GT(soldiers, 50);
}

TEST(ShippedPeople, ASoldiersHeadZoneStaysOnHisHeadAsHeFallsDead) {
    GameScene game;
    UseGameContent(game.GetEngine(), VANTAGE_CONTENT_DIR);
    game.Load();
    game.Step();
    // Stored after the first load, so it is the reload that starts mission 0.
    StoredSettings::SetInt("PlayingMission", 1);
    StoredSettings::SetInt("CurrentMission", 0);
    game.Reload();
    game.StepSeconds(2.0f);
    ASSERT_TRUE(game.IsShown("Missions/M0"));
    GameObject& soldier = game.Find("Missions/M0/Soldier0");
    const Transform& head = game.Find("Missions/M0/Soldier0/Head").GetTransform();
    // Measured from the soldier's own position, so the height of the ground he stands on does not
    // matter.
    const float standing = head.Position().y - soldier.GetTransform().Position().y;
    EXPECT_NEAR(standing, 1.7f, 0.1f);
    soldier.GetComponent<Animator>()->SetInteger("DeadNo", 1);
    game.StepSeconds(1.5f);
    // The head must drop from about 1.7 to below 0.5, which fails if the zone stays where it was
    // while the body falls.
    EXPECT_LT(head.Position().y - soldier.GetTransform().Position().y, 0.5f);
}

}  // namespace
