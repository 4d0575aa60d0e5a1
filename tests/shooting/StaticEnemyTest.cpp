/*
 * Checks what happens when a stationary target is destroyed and what its death can set off. A
 * kill, made by a shot down the range or a direct KillMe call, raises the mission's kill total,
 * lets the target fall to pieces and later removes it. The same call can take a linked soldier
 * along or start a TaskMini that sends a prisoner running, while the harvest task is started
 * directly through Actnow. Each test plays the mission before it places its objects.
 */
#include <string>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "enemies/AiController.h"
#include "game/MyGameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/data/AssetRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "shooting/ImpactEffect.h"
#include "shooting/StaticEnemy.h"
#include "shooting/TaskMini.h"
#include "support/ShootingRange.h"
#include "support/Wreckage.h"

using namespace vantage;
using namespace vantage::test;

namespace {

// A figure that runs off when its task is set off, with a place to run to.
TaskMini& AddPrisoner(GameScene& game, glm::vec3 at, glm::vec3 runTo) {
    Scene& scene = game.ActiveScene();
    GameObject& prisoner = scene.CreateObject("Prisoner");
    prisoner.GetTransform().SetPosition(at);
    TaskMini& task = prisoner.AddComponent<TaskMini>();
    // Picks the running behaviour; the OtherTask cases leave this flag at its default and work
    // through Harvest instead.
    task.isPrisoner = true;
    AssetRegistry& assets = game.GetEngine().Get<AssetRegistry>();
    // Two looping states joined by one trigger: the figure stays in Idle until Run is fired and
    // has no way back, so the current state's name tells whether the task has set him off.
    assets.Define("controller", "prisoner_test", nlohmann::json::parse(R"({
        "parameters": [{"name": "Run", "type": "trigger"}],
        "states": [{"name": "Idle", "clip": {"name": "idle", "length": 1, "loop": true}},
                   {"name": "Run", "clip": {"name": "run", "length": 1, "loop": true}}],
        "defaultState": "Idle",
        "transitions": [{"from": "Idle", "to": "Run", "conditions": [{"parameter": "Run", "mode": "trigger"}]}]})"));
    Animator& anim = prisoner.AddComponent<Animator>();
    // The reference is the kind and the name given to Define, joined by a colon, so the definition
    // has to come first.
    anim.SetController(assets.Resolve<AnimatorController>("controller:prisoner_test"));
    task.anim = anim;
    GameObject& point = scene.CreateObject("RunAway");
    point.GetTransform().SetPosition(runTo);
    task.RunAwayPos = point.GetTransform();
    return task;
}

// Follows one target from the hit to its removal. The immediate effects come first, then the fall
// after 1.05 s, then a lookup by id at 1.05 + 1.8 = 2.85 s, when the object still exists, and at
// 3.05 s, when it is gone.
TEST(StaticTarget, OneShotCountsAKillBreaksItUpAndClearsItAway) {
    GameScene game;
    PlayMission(game, kPlainMission);
    Target mast = AddStaticTarget(game, OnRange(30.5f));
    Settle(game);
    FireAlongRange(game);
    EXPECT_TRUE(mast.enemy.DeadAlready);
    EXPECT_EQ(game.Manager().TotalEnemyKillCounter, 1);
    EXPECT_EQ(game.Manager().EnemyKillCounter, 0) << "a static target counts toward success only";
    // The label stays at 0 of 3 although the total is already 1, because it follows
    // EnemyKillCounter.
    EXPECT_EQ(game.TextOf("Canvas/Gp_Panel/KillCounter/KillCountBg/KillCountTxt"), "0 / 3");
    EXPECT_TRUE(game.Effect(ImpactEffect::Target).ActiveInHierarchy());
    EXPECT_FALSE(mast.flare.ActiveSelf());
    // The whole target's collider goes off while those of its pieces go on. That is why the ray
    // cast down the range further on finds nothing.
    EXPECT_FALSE(mast.enemy.OwnCollider->Enabled());
    // Taken before time moves on, as the starting height for measuring the fall.
    const float top = mast.pieces[1]->GetTransform().Position().y;
    for (GameObject* piece : mast.pieces) {
        EXPECT_TRUE(piece->GetComponent<BoxCollider>()->Enabled());
        EXPECT_FALSE(piece->GetComponent<Rigidbody>()->IsKinematic());
    }
    game.StepSeconds(1.05f);
    EXPECT_LT(mast.pieces[1]->GetTransform().Position().y, top - 1.0f) << "the pieces fall";
    // The shot ray now passes where the target stood; a second call changes nothing.
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(OnRange(0.0f), kRangeAhead, hit, 60.0f));
    mast.enemy.KillMe();
    EXPECT_EQ(game.Manager().TotalEnemyKillCounter, 1);
    // The id is copied while the target still exists; after its removal only a lookup by id can be
    // asked about it.
    const ObjectId id = mast.root.Id();
    game.StepSeconds(1.8f);
    EXPECT_NE(Object::Find(id), nullptr);
    game.StepSeconds(0.2f);
    EXPECT_EQ(Object::Find(id), nullptr);
}

TEST(StaticTarget, ALinkedSoldierDiesAsFromAHeadShotAndBothKillsCount) {
    GameScene game;
    PlayMission(game, kPlainMission);
    Target mast = AddStaticTarget(game, OnRange(30.5f));
    Soldier guard = AddSoldier(game, 60.0f, Zone::Body);
    // Five units to the side of the line of fire, so his death has to come through the link and
    // not from the shot itself.
    guard.root.GetTransform().SetPosition(OnRange(30.5f) + glm::vec3(5, 0, 0));
    mast.enemy.HasEnemy = true;
    mast.enemy.Ac = guard.ai;
    Settle(game);
    FireAlongRange(game);
    EXPECT_LE(guard.ai.CurrentHealth, 0);
    // The mast and the guard make 2 in the total, but only the guard raises EnemyKillCounter. Two
    // kills are below the goal of three, so the completion panel must stay hidden.
    EXPECT_EQ(game.Manager().TotalEnemyKillCounter, 2);
    EXPECT_EQ(game.Manager().EnemyKillCounter, 1);
    EXPECT_FALSE(game.IsShown("Canvas/Result/completePanel"));
}

TEST(StaticTarget, TheKillThatReachesTheGoalEndsTheMission) {
    GameScene game;
    PlayMission(game, kPlainMission);
    // Three targets match the mission's goal of three, so the last KillMe in the loop is the one
    // that completes it.
    Target masts[] = {AddStaticTarget(game, OnRange(30.5f) + glm::vec3(4, 0, 0)),
                      AddStaticTarget(game, OnRange(30.5f) + glm::vec3(8, 0, 0)),
                      AddStaticTarget(game, OnRange(30.5f) + glm::vec3(12, 0, 0))};
    for (Target& mast : masts) {
        mast.enemy.KillMe();
    }
    game.StepSeconds(2.1f);
    EXPECT_TRUE(game.IsShown("Canvas/Result/completePanel"));
}

TEST(MiniTask, APrisonerRunsOffHalfASecondLaterAndVanishesNearHisPoint) {
    GameScene game;
    PlayMission(game, kPlainMission);
    Target mast = AddStaticTarget(game, OnRange(30.5f));
    const glm::vec3 start = OnRange(30.5f) + glm::vec3(3, 0, 0);
    const glm::vec3 point = start + glm::vec3(6, 0, 0);
    TaskMini& task = AddPrisoner(game, start, point);
    mast.enemy.Task = task;
    Transform& prisoner = task.GetTransform();
    mast.enemy.KillMe();
    // 0.45 s and then 0.55 s after the kill lie on either side of the half second he waits before
    // running.
    game.StepSeconds(0.45f);
    EXPECT_EQ(prisoner.Position(), start);
    EXPECT_EQ(task.anim->CurrentStateName(), "Idle");
    game.StepSeconds(0.1f);
    EXPECT_EQ(task.anim->CurrentStateName(), "Run");
    // A dot product above 0.999 puts his facing within about 2.6 degrees of +x, the direction from
    // his start to the point.
    EXPECT_GT(glm::dot(prisoner.Forward(), glm::vec3(1, 0, 0)), 0.999f);
    EXPECT_GT(prisoner.Position().x, start.x);
    // At 3 units a second he is within 1 unit of the point 5/3 s after he set off.
    bool vanished = false;
    // Goes frame by frame so that his position is read in the very frame he vanishes. The cap of
    // 180 frames turns a prisoner who never vanishes into a failed assertion instead of an endless
    // loop.
    for (int frame = 0; frame < 180 && !vanished; ++frame) {
        game.Step();
        vanished = !prisoner.GetGameObject().ActiveSelf();
    }
    ASSERT_TRUE(vanished);
    EXPECT_LE(glm::distance(prisoner.Position(), point), 1.0f);
    // He stops in the first frame that brings him within 1 unit. The lower bound holds while one
    // frame moves him less than 0.1 unit, which at 3 units a second means frames shorter than 1/30
    // s.
    EXPECT_GT(glm::distance(prisoner.Position(), point), 0.9f);
}

struct TaskCase {
    const char* name;
    bool harvest;
};
// GoogleTest finds this overload by the parameter's type and prints the case's name; without it a
// failure would show the struct as raw bytes.
void PrintTo(const TaskCase& c, std::ostream* os) {
    *os << c.name;
}
class OtherTask : public ::testing::TestWithParam<TaskCase> {};

TEST_P(OtherTask, AHarvestBurnsItsFieldAndShowsWhatIsLeftAndAnyOtherTaskDoesNothing) {
    GameScene game;
    PlayMission(game, kPlainMission);
    Scene& scene = game.ActiveScene();
    GameObject& field = scene.CreateObject("Field");
    TaskMini& task = field.AddComponent<TaskMini>();
    task.Harvest = GetParam().harvest;
    task.BurntMats = BurntMaterial(game);
    for (int i = 0; i < 2; ++i) {
        task.MeshesToBurn.Add(scene.CreateObject("Crop" + std::to_string(i)).AddComponent<MeshRenderer>());
    }
    GameObject& ashes = scene.CreateObject("Ashes");
    // Hidden beforehand, so that finding the ashes shown proves the task turned them on.
    ashes.SetActive(false);
    task.ExtraThings = ashes;
    task.Actnow();
    for (const Ref<MeshRenderer>& crop : task.MeshesToBurn) {
        // The count is tested first so that a renderer without materials is not asked for one. The
        // crops are created without any, which makes the whole expression false when nothing
        // burns.
        EXPECT_EQ(crop->MaterialCount() > 0 && crop->SharedMaterial() == BurntMaterial(game),
                  GetParam().harvest);
    }
    EXPECT_EQ(ashes.ActiveSelf(), GetParam().harvest);
}

INSTANTIATE_TEST_SUITE_P(Tasks, OtherTask,
                         ::testing::Values(TaskCase{"Harvest", true}, TaskCase{"Neither", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
