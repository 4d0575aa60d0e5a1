// The shipped missions as a player meets them: every soldier and static target can be put in the scope from
// where the player stands when it is to be shot, through the real colliders, a moving one all along its way
// whenever it is within the camera's turn; no scenery sits inside the near plane there; and what is drawn of
// a place is what stops a shot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "app/GameContent.h"
#include "camera/ThirdPersonOrbitCamBasic.h"
#include "enemies/AiController.h"
#include "game/LevelData.h"
#include "game/MyGameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/storage/StoredSettings.h"
#include "shooting/HitPart.h"
#include "shooting/ObjectMoverAI.h"
#include "shooting/StaticEnemy.h"
#include "support/GameScene.h"

using namespace vantage;
using namespace vantage::test;

namespace {

constexpr float kRange = 350.0f;
// The widest phone screen the layouts hold, width over height.
constexpr float kWidestAspect = 19.5f / 9.0f;
// A walk to the next post, the character's turn and the camera's settling are over well within this.
constexpr float kWalkSeconds = 5.0f;
// The unscoped view, the widest the lens gets.
constexpr float kWidestView = 60.0f;
// Rays across the near plane, this many gaps each way.
constexpr int kNearGrid = 6;
// The opening view looks this close to the middle of the mission's first enemies.
constexpr float kOpeningViewDegrees = 3.0f;
// What Blocker says of a target the view cannot turn onto: a moving one is waited for there.
constexpr const char* kOutsideTheTurn = "outside the camera's turn";

glm::vec3 ZoneCentre(const GameObject& zone) {
    glm::vec3 local(0.0f);
    if (const Ref<BoxCollider> box = zone.GetComponent<BoxCollider>()) {
        local = box->Center();
    } else if (const Ref<CapsuleCollider> capsule = zone.GetComponent<CapsuleCollider>()) {
        local = capsule->Center();
    } else if (const Ref<SphereCollider> sphere = zone.GetComponent<SphereCollider>()) {
        local = sphere->Center();
    }
    return zone.GetTransform().TransformPoint(local);
}

std::string Show(const glm::vec3& v) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", v.x, v.y, v.z);
    return text;
}

// The player's own body and rifle are not scenery, wherever the rig rides.
bool UnderPlayer(const GameObject& object) {
    const std::string path = "/" + object.Path();
    return path.find("/PlayerRig/") != std::string::npos || path.ends_with("/PlayerRig");
}

class Sights {
public:
    explicit Sights(GameScene& game) : game_(game), manager_(game.Manager()) {}

    // The living soldiers of the mission in play, each with his hit zones.
    std::vector<std::vector<GameObject*>> Soldiers() {
        std::vector<HitPart*> zones;
        manager_.LD->GetGameObject().GetComponentsInChildren<HitPart>(zones);
        std::vector<std::vector<GameObject*>> soldiers;
        std::vector<AiController*> owners;
        for (HitPart* zone : zones) {
            AiController* owner = zone->AC.Get();
            if (owner == nullptr || owner->IsThisCiv || owner->CurrentHealth <= 0 ||
                !zone->GetGameObject().ActiveInHierarchy()) {
                continue;
            }
            std::size_t at = 0;
            while (at < owners.size() && owners[at] != owner) {
                ++at;
            }
            if (at == owners.size()) {
                owners.push_back(owner);
                soldiers.emplace_back();
            }
            soldiers[at].push_back(&zone->GetGameObject());
        }
        owners_ = owners;
        return soldiers;
    }

    AiController& Owner(std::size_t soldier) { return *owners_[soldier]; }

    // The static targets of the mission in play: masts, tanks, cages and drums.
    std::vector<GameObject*> StaticTargets() {
        std::vector<StaticEnemy*> targets;
        manager_.LD->GetGameObject().GetComponentsInChildren<StaticEnemy>(targets);
        std::vector<GameObject*> objects;
        for (StaticEnemy* target : targets) {
            objects.push_back(&target->GetGameObject());
        }
        return objects;
    }

    // Turns the scoped camera onto the zone as a drag would (within the camera's limits) and tells what the
    // shot's ray meets on its way there; empty when it reaches the zone.
    std::string Blocker(const GameObject& zone) {
        ThirdPersonOrbitCamBasic& orbit = *manager_.MainCamera->GetComponent<ThirdPersonOrbitCamBasic>();
        Transform& eye = manager_.MainCamera->GetTransform();
        for (int pass = 0; pass < 3; ++pass) {
            const glm::vec3 to = ZoneCentre(zone) - eye.Position();
            orbit.angleH = glm::degrees(std::atan2(to.x, to.z));
            orbit.angleV = glm::degrees(std::atan2(to.y, std::hypot(to.x, to.z)));
            game_.Step(6);
        }
        const glm::vec3 to = ZoneCentre(zone) - eye.Position();
        const float distance = glm::length(to);
        if (distance > kRange) {
            return "out of range (" + std::to_string(distance) + " units)";
        }
        if (glm::degrees(std::acos(glm::clamp(glm::dot(eye.Forward(), to / distance), -1.0f, 1.0f))) > 1.0f) {
            return kOutsideTheTurn;
        }
        RaycastHit hit;
        if (!Physics::Raycast(eye.Position(), eye.Forward(), hit, kRange) || !hit.gameObject) {
            return "nothing";
        }
        // Another soldier in front of this one is shot first.
        const Ref<HitPart> other = hit.gameObject->GetComponent<HitPart>();
        if (hit.gameObject.Get() == &zone || (other && other->AC && !other->AC->IsThisCiv)) {
            return {};
        }
        return hit.gameObject->Path() + " at " + Show(hit.point) + ", seen from " + Show(eye.Position()) +
               " toward " + Show(ZoneCentre(zone));
    }

    // A moving soldier at points along his way (the middles and far ends of his beat's legs, or of the route
    // of the vehicle he rides, which is put there and carries him): at each point where the view can turn
    // onto him, one of his zones can be scoped. Tells where and what is in the way, or nothing.
    std::string BlockedOnTheWay(std::size_t soldier, const std::vector<GameObject*>& zones) {
        AiController& figure = Owner(soldier);
        const Ref<Transform> seat = figure.GetTransform().Parent();
        const Ref<Transform> ride = seat ? seat->Parent() : Ref<Transform>();
        const Ref<ObjectMoverAI> vehicle = ride ? ride->GetComponent<ObjectMoverAI>() : Ref<ObjectMoverAI>();
        Transform* moved = nullptr;
        const List<Ref<Transform>>* way = nullptr;
        // Held at each point while the view turns onto him.
        bool* moving = nullptr;
        if (vehicle && vehicle->CanRun) {
            moved = ride.Get();
            way = &vehicle->Path;
            moving = &vehicle->CanRun;
        } else if (figure.CanRun && !figure.IsBossStopper) {
            moved = &figure.GetTransform();
            way = &figure.Path;
            moving = &figure.CanRun;
        }
        if (moved == nullptr || way->Count() < 2) {
            return {};
        }
        *moving = false;
        // The first point is about where he was looked for already.
        std::vector<glm::vec3> points;
        for (int i = 1; i < way->Count(); ++i) {
            points.push_back(((*way)[i - 1]->Position() + (*way)[i]->Position()) * 0.5f);
            points.push_back((*way)[i]->Position());
        }
        for (const glm::vec3& point : points) {
            moved->SetPosition(point);
            std::string blocked;
            for (const GameObject* zone : zones) {
                blocked = Blocker(*zone);
                if (blocked.empty() || blocked == kOutsideTheTurn) {
                    blocked.clear();
                    break;
                }
            }
            if (!blocked.empty()) {
                *moving = true;
                return "at " + Show(point) + " on the way: " + blocked;
            }
        }
        *moving = true;
        return {};
    }

    // Scenery between the lens and the near plane, where it would be cut open on the widest screen: rays from
    // the lens to a grid over the near plane, and the lens itself inside something.
    std::string InsideNearPlane() {
        const Camera& lens = *manager_.MainCamera->GetComponent<Camera>();
        const Transform& eye = manager_.MainCamera->GetTransform();
        const float near = lens.NearClipPlane();
        const float halfHeight =
            near * std::tan(glm::radians(std::max(lens.FieldOfView(), kWidestView) * 0.5f));
        const float halfWidth = halfHeight * kWidestAspect;
        for (const Ref<Collider>& collider : Physics::OverlapSphere(eye.Position(), 0.01f)) {
            if (!UnderPlayer(collider->GetGameObject())) {
                return collider->GetGameObject().Path();
            }
        }
        for (int row = 0; row <= kNearGrid; ++row) {
            for (int column = 0; column <= kNearGrid; ++column) {
                const glm::vec3 corner = eye.Forward() * near +
                                         eye.Right() * (halfWidth * (2.0f * column / kNearGrid - 1.0f)) +
                                         eye.Up() * (halfHeight * (2.0f * row / kNearGrid - 1.0f));
                RaycastHit hit;
                if (Physics::Raycast(eye.Position(), glm::normalize(corner), hit, glm::length(corner)) &&
                    hit.gameObject && !UnderPlayer(*hit.gameObject)) {
                    return hit.gameObject->Path();
                }
            }
        }
        return {};
    }

private:
    GameScene& game_;
    MyGameManager& manager_;
    std::vector<AiController*> owners_;
};

// A walking mission is played kill by kill, each soldier looked for from the post the player then stands at.
TEST(ShippedScene, EverySoldierCanBeScopedFromThePlayersPost) {
    GameScene game;
    UseGameContent(game.GetEngine(), VANTAGE_CONTENT_DIR);
    game.Load();
    game.Step();
    ASSERT_TRUE(MyGameManager::Instance) << "the game scene did not load";
    const int missions = game.Find("Missions").GetTransform().ChildCount();
    for (int m = 0; m < missions; ++m) {
        SCOPED_TRACE("mission " + std::to_string(m));
        StoredSettings::SetInt("PlayingMission", 1);
        StoredSettings::SetInt("CurrentMission", m);
        game.Reload();
        game.StepSeconds(2.0f);
        MyGameManager& manager = game.Manager();
        Sights sights(game);
        EXPECT_EQ(sights.InsideNearPlane(), "") << "reaches into the near plane of the opening view";
        ASSERT_TRUE(manager.LD->OpeningView);
        const Transform& opening = game.Find("MainCamera").GetTransform();
        const glm::vec3 toEnemies = glm::normalize(manager.LD->OpeningView->Position() - opening.Position());
        EXPECT_LT(glm::degrees(std::acos(glm::clamp(glm::dot(opening.Forward(), toEnemies), -1.0f, 1.0f))),
                  kOpeningViewDegrees)
            << "the opening view looks away from " << Show(manager.LD->OpeningView->Position());
        const bool walking = manager.PlayerMoverMission;
        int seen = 0;
        for (int round = 0; round < 8; ++round) {
            std::vector<std::vector<GameObject*>> soldiers = sights.Soldiers();
            if (soldiers.empty()) {
                break;
            }
            // The scope goes up at each post.
            game.Find("MainCamera").GetComponent<ThirdPersonOrbitCamBasic>()->AimDown();
            game.StepSeconds(1.0f);
            EXPECT_EQ(sights.InsideNearPlane(), "") << "reaches into the near plane of the scoped view";
            for (std::size_t s = 0; s < soldiers.size(); ++s) {
                std::string blocked;
                for (const GameObject* zone : soldiers[s]) {
                    blocked = sights.Blocker(*zone);
                    if (blocked.empty()) {
                        break;
                    }
                }
                if (blocked.empty()) {
                    ++seen;
                } else {
                    ADD_FAILURE() << sights.Owner(s).GetGameObject().Path()
                                  << " cannot be scoped: " << blocked;
                }
                // A walking mission moves on after each kill; elsewhere every soldier is looked for first,
                // then the moving ones along their ways.
                if (walking) {
                    const std::string onTheWay = sights.BlockedOnTheWay(s, soldiers[s]);
                    EXPECT_EQ(onTheWay, "") << sights.Owner(s).GetGameObject().Path() << " cannot be scoped";
                    sights.Owner(s).ApplyDamage(1000, false);
                    break;
                }
            }
            if (!walking) {
                for (std::size_t s = 0; s < soldiers.size(); ++s) {
                    const std::string onTheWay = sights.BlockedOnTheWay(s, soldiers[s]);
                    EXPECT_EQ(onTheWay, "") << sights.Owner(s).GetGameObject().Path() << " cannot be scoped";
                }
                for (const GameObject* target : sights.StaticTargets()) {
                    const std::string blocked = sights.Blocker(*target);
                    EXPECT_EQ(blocked, "") << target->Path() << " cannot be scoped";
                }
                break;
            }
            game.StepSeconds(kWalkSeconds);
        }
        EXPECT_GT(seen, 0) << "no soldier to shoot";
    }
}

// What the player sees of a place is what stops his shots: each drawn piece of every mission's and arena's
// looks has a collider of its own shape and size.
TEST(ShippedScene, EveryPieceOfSceneryCollidesAsDrawn) {
    GameScene game;
    UseGameContent(game.GetEngine(), VANTAGE_CONTENT_DIR);
    game.Load();
    game.Step();
    ASSERT_TRUE(MyGameManager::Instance) << "the game scene did not load";
    int pieces = 0;
    for (const char* places : {"Missions", "Arenas"}) {
        std::vector<MeshRenderer*> drawn;
        game.Find(places).GetComponentsInChildren<MeshRenderer>(drawn, true);
        for (const MeshRenderer* renderer : drawn) {
            const GameObject& piece = renderer->GetGameObject();
            if (piece.Path().find("/Looks/") == std::string::npos) {
                continue;
            }
            ++pieces;
            const Ref<BoxCollider> box = piece.GetComponent<BoxCollider>();
            const Ref<MeshCollider> mesh = piece.GetComponent<MeshCollider>();
            if (renderer->GetMesh()->name == "box") {
                EXPECT_TRUE(box && box->Size() == glm::vec3(1.0f) && box->Center() == glm::vec3(0.0f))
                    << piece.Path() << " is a box without a box collider of its size";
            } else {
                EXPECT_TRUE(mesh && mesh->GetMesh() == renderer->GetMesh())
                    << piece.Path() << " has no collider of its mesh";
            }
        }
    }
    EXPECT_GT(pieces, 50 * 10) << "the missions have hardly any scenery";
}

}  // namespace
