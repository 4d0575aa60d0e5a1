/*
 * Checks which objects hear about trigger entries and collisions, how often, and with what contact
 * data. The tests build small scenes from the PhysicsScene helpers, attach HookLog components that
 * record the hooks they receive, and run fixed steps. Moves made through a transform count at the
 * next step, so each change of place is followed by StepFixed before the logs are read. Tests that
 * loop over cases destroy their objects at the end of each round, so that leftovers cannot touch
 * the next round's objects.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/core/Engine.h"

using namespace vantage;
using namespace vantage::test;

namespace {

class ContactHooks : public PhysicsScene {
protected:
    // A trigger cube reaching 1 unit from its centre. A unit box beside it along one axis
    // therefore touches it when the centres are 1.5 apart.
    GameObject& Volume(const std::string& name, const glm::vec3& position) {
        GameObject& volume = Box(name, position, {2, 2, 2});
        volume.GetComponent<BoxCollider>()->SetTrigger(true);
        return volume;
    }
};

using Names = std::vector<std::string>;

struct EntrantCase {
    const char* name;
    // Changes the entrant before the first step, so that the physics world first steps with it in
    // its final form.
    std::function<void(ContactHooks&, GameObject&)> make;
};

TEST_F(ContactHooks, TriggerFiresOnceOnEntryAndAgainAfterLeaving) {
    // What enters may be a bare collider, either kind of body or a second trigger; the hooks must
    // behave alike. The dynamic body has gravity off so that it stays where the test puts it.
    const EntrantCase cases[] = {
        {"collider moved by its transform", [](ContactHooks&, GameObject&) {}},
        {"kinematic body", [](ContactHooks& t, GameObject& o) { t.AddBody(o, true); }},
        {"dynamic body", [](ContactHooks& t, GameObject& o) { t.AddBody(o, false, false); }},
        {"another trigger",
         [](ContactHooks&, GameObject& o) { o.GetComponent<BoxCollider>()->SetTrigger(true); }},
    };
    for (const EntrantCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& volume = Volume("Volume", {0, 0, 0});
        HookLog& volumeLog = volume.AddComponent<HookLog>();
        GameObject& player = Box("Player", {5, 0, 0});
        HookLog& playerLog = player.AddComponent<HookLog>();
        c.make(*this, player);
        // A step with the two apart, to show that merely existing in the same scene is no entry.
        StepFixed();
        EXPECT_TRUE(volumeLog.triggers.empty());

        player.GetTransform().SetPosition({0.5f, 0, 0});
        // Ten steps inside still give one entry, and both sides hear it.
        StepFixed(10);
        EXPECT_EQ(volumeLog.triggers, Names{"Player"});
        EXPECT_EQ(playerLog.triggers, Names{"Volume"});

        player.GetTransform().SetPosition({5, 0, 0});
        // The step outside is what ends the meeting. Without it the world would never see the
        // player leave, and the move to -0.5 would count as staying inside.
        StepFixed();
        player.GetTransform().SetPosition({-0.5f, 0, 0});
        StepFixed(3);
        // The parentheses keep the preprocessor from taking the comma inside the braces as a
        // separator between macro arguments.
        EXPECT_EQ(volumeLog.triggers, (Names{"Player", "Player"}));
        EXPECT_TRUE(volumeLog.collisions.empty());
        harness.GetEngine().DestroyNow(volume);
        harness.GetEngine().DestroyNow(player);
    }
}

// The volume's face is at x = 1 and the player reaches 0.5 from its centre, so they touch at 1.5.
// At 1.49 they overlap by 0.01; at 1.505 there is a gap of 0.005, too small to count as leaving.
TEST_F(ContactHooks, ContactThatOpensWithinTheMarginIsOneMeeting) {
    HookLog& log = Volume("Volume", {0, 0, 0}).AddComponent<HookLog>();
    GameObject& player = Box("Player", {1.49f, 0, 0});
    // In by a centimetre, then out by half a centimetre (within Bullet's contact margin) and in again, twice.
    for (float x : {1.49f, 1.505f, 1.49f, 1.505f, 1.49f}) {
        player.GetTransform().SetPosition({x, 0, 0});
        StepFixed();
    }
    EXPECT_EQ(log.triggers, Names{"Player"});
    // A gap of 0.1 is beyond the margin, so this does end the meeting and the return is a second
    // entry.
    player.GetTransform().SetPosition({1.6f, 0, 0});
    StepFixed();
    player.GetTransform().SetPosition({1.49f, 0, 0});
    StepFixed();
    EXPECT_EQ(log.triggers, (Names{"Player", "Player"}));
}

TEST_F(ContactHooks, ReenabledColliderEntersAgain) {
    HookLog& log = Volume("Volume", {0, 0, 0}).AddComponent<HookLog>();
    GameObject& player = Box("Player", {0, 0, 0});
    StepFixed();
    // Off and on again with no step between. Nothing has moved, but deactivating forgets the
    // meeting, so the next step reports a new entry.
    player.SetActive(false);
    player.SetActive(true);
    StepFixed();
    EXPECT_EQ(log.triggers, (Names{"Player", "Player"}));
}

TEST_F(ContactHooks, TriggerOnABodysChildReachesTheBodysObjectButNotItsOwnColliders) {
    GameObject& rig = Make("Rig", {0, 0, 0});
    HookLog& rigLog = rig.AddComponent<HookLog>();
    AddBody(rig, false, false);
    // The shell lies wholly inside the sensor, but both belong to the rig's body, so the sensor
    // must stay silent about it.
    Box("Shell", {0, 0, 0}, glm::vec3(1.0f), &rig.GetTransform());
    GameObject& sensor = Box("Sensor", {0, 0, 0}, {3, 3, 3}, &rig.GetTransform());
    sensor.GetComponent<BoxCollider>()->SetTrigger(true);
    HookLog& sensorLog = sensor.AddComponent<HookLog>();
    StepFixed(3);
    EXPECT_TRUE(sensorLog.triggers.empty());

    Box("Head", {1, 0, 0});
    StepFixed();
    EXPECT_EQ(sensorLog.triggers, Names{"Head"});
    // The hook goes to the object with the collider and also to the object with the body above it.
    EXPECT_EQ(rigLog.triggers, Names{"Head"});
}

struct ImpactCase {
    const char* name;
    glm::vec3 start;
    glm::vec3 velocity;
    bool gravity;
    glm::vec3 normal;  // the struck surface's normal, as the mover sees it
    glm::vec3 point;   // where it was struck, as far as the axis of the normal goes
};

// The floor's top is at y = 0 and the wall's near face at z = 5 - 0.5 = 4.5, which are the points
// expected in the table. The ball falls at z = 0, clear of the wall, and the bullet flies level at
// y = 1 without gravity, clear of the floor, so each run strikes one surface.
TEST_F(ContactHooks, CollisionReportsTheFirstContactToBothSides) {
    const ImpactCase cases[] = {
        {"ball dropped on the floor", {0, 2, 0}, {0, 0, 0}, true, {0, 1, 0}, {0, 0, 0}},
        {"bullet fired at a wall", {0, 1, -3}, {0, 0, 15}, false, {0, 0, -1}, {0, 0, 4.5f}},
    };
    for (const ImpactCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& floor = Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
        GameObject& wall = Box("Wall", {0, 1, 5}, {20, 2, 1});
        HookLog& floorLog = floor.AddComponent<HookLog>();
        HookLog& wallLog = wall.AddComponent<HookLog>();
        GameObject& mover = Ball("Mover", c.start, 0.25f);
        HookLog& moverLog = mover.AddComponent<HookLog>();
        Rigidbody& body = AddBody(mover, false, c.gravity);
        body.SetVelocity(c.velocity);
        StepFixed(60);

        // Gravity tells the two cases apart: the falling ball strikes the floor, the fired one the
        // wall.
        HookLog& struckLog = c.gravity ? floorLog : wallLog;
        GameObject& struck = c.gravity ? floor : wall;
        // Sixty steps run on well past the impact, yet one meeting gives one report per side.
        ASSERT_EQ(moverLog.collisions.size(), 1u);
        ASSERT_EQ(struckLog.collisions.size(), 1u);
        EXPECT_TRUE((c.gravity ? wallLog : floorLog).collisions.empty());

        const Collision& seen = moverLog.collisions[0];
        EXPECT_EQ(seen.gameObject.Get(), &struck);
        EXPECT_EQ(&seen.collider->GetGameObject(), &struck);
        // Empty because the struck box has no body; the other side's report below names the
        // mover's body.
        EXPECT_FALSE(seen.rigidbody);
        // A dot product of 1 between unit normals means they point the same way.
        EXPECT_NEAR(glm::dot(seen.contact.normal, c.normal), 1.0f, 1e-3f);
        // Both points are projected on the normal, so where the contact lies across the surface
        // does not matter.
        EXPECT_NEAR(glm::dot(seen.contact.point, c.normal), glm::dot(c.point, c.normal), 0.02f);
        // The wall comes at the mover: the other's velocity minus its own points out of the wall.
        EXPECT_GT(glm::dot(seen.relativeVelocity, c.normal), 2.0f);

        // The struck side sees the same contact mirrored: its normal and relative velocity are the
        // negatives of what the mover saw.
        const Collision& felt = struckLog.collisions[0];
        EXPECT_EQ(felt.gameObject.Get(), &mover);
        EXPECT_EQ(felt.rigidbody.Get(), &body);
        EXPECT_NEAR(glm::dot(felt.contact.normal, c.normal), -1.0f, 1e-3f);
        EXPECT_NEAR(glm::dot(felt.relativeVelocity, c.normal), -glm::dot(seen.relativeVelocity, c.normal),
                    1e-4f);
        harness.GetEngine().DestroyNow(floor);
        harness.GetEngine().DestroyNow(wall);
        harness.GetEngine().DestroyNow(mover);
    }
}

// The body is on the crate and the collider on its child. One landing is reported once to each of
// them, not twice to either.
TEST_F(ContactHooks, CollisionReachesTheChildColliderAndTheBodysObject) {
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    GameObject& crate = Make("Crate", {0, 1, 0});
    HookLog& crateLog = crate.AddComponent<HookLog>();
    AddBody(crate);
    GameObject& shell = Box("Shell", {0, 1, 0}, glm::vec3(1.0f), &crate.GetTransform());
    HookLog& shellLog = shell.AddComponent<HookLog>();
    StepFixed(60);
    EXPECT_EQ(crateLog.collisions.size(), 1u);
    EXPECT_EQ(shellLog.collisions.size(), 1u);
}

TEST_F(ContactHooks, CollidersWithoutADynamicBodyDoNotCollide) {
    GameObject& wall = Box("Wall", {0, 0, 0});
    HookLog& log = wall.AddComponent<HookLog>();
    GameObject& door = Box("Door", {5, 0, 0});
    AddBody(door, true);
    StepFixed();
    // The boxes now overlap deeply, but one has no body and the other a kinematic one, so neither
    // would be pushed and no hook is called.
    door.GetTransform().SetPosition({0.2f, 0, 0});
    StepFixed(5);
    EXPECT_TRUE(log.collisions.empty());
    EXPECT_TRUE(log.triggers.empty());
}

struct HookActionCase {
    const char* name;
    std::function<void(Engine&, GameObject& self, Collider& other)> act;
    bool restHears;  // the components after the acting one, on both sides
};

// Every object carries two HookLogs: the first may act, the second counts. An action that takes
// effect at once must silence the counters on both sides, giving 0. Destruction put off to the end
// of the frame leaves the hooks running, so both counters hear the entry, giving 2.
TEST_F(ContactHooks, HookMayDisableOrDestroyEitherSide) {
    const HookActionCase cases[] = {
        {"deactivates the other",
         [](Engine&, GameObject&, Collider& o) { o.GetGameObject().SetActive(false); }, false},
        {"destroys the other now",
         [](Engine& e, GameObject&, Collider& o) { e.DestroyNow(o.GetGameObject()); }, false},
        {"destroys itself now", [](Engine& e, GameObject& s, Collider&) { e.DestroyNow(s); }, false},
        {"disables the other's collider", [](Engine&, GameObject&, Collider& o) { o.SetEnabled(false); },
         false},
        {"destroys the other at the end of the frame",
         [](Engine& e, GameObject&, Collider& o) { e.Destroy(o.GetGameObject()); }, true},
    };
    Engine& engine = harness.GetEngine();
    for (const HookActionCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& volume = Volume("Volume", {0, 0, 0});
        GameObject& player = Box("Player", {0, 0, 0});
        bool acted = false;
        int heard = 0;
        // Whichever side hears first acts.
        for (GameObject* self : {&volume, &player}) {
            // The pointer self is captured by value because the loop variable is gone by the time
            // the hook runs. The rest is captured by reference, which holds because the objects
            // are destroyed before this round's locals end.
            self->AddComponent<HookLog>().onTrigger = [&, self](Collider& other) {
                if (!acted) {
                    acted = true;
                    c.act(engine, *self, other);
                }
            };
            self->AddComponent<HookLog>().onTrigger = [&](Collider&) { ++heard; };
        }
        // Taken before the step, since a hook may destroy either object and leave its reference
        // dangling.
        const ObjectId ids[] = {volume.Id(), player.Id()};
        StepFixed(3);
        EXPECT_TRUE(acted);
        EXPECT_EQ(heard, c.restHears ? 2 : 0);
        for (ObjectId id : ids) {
            // Looking up by id finds just the objects that survived the action, so none is
            // destroyed twice.
            if (auto* object = static_cast<GameObject*>(Object::Find(id))) {
                engine.DestroyNow(*object);
            }
        }
    }
}

}  // namespace
