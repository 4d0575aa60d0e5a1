/*
 * Builds shooting situations by code: a mission is loaded, targets or soldiers are put on one
 * straight line, and a shot is fired along it through the game manager. Camera and targets take
 * their places from the same origin and direction, so a distance is all a test needs to give. New
 * colliders need a few frames before a shot can meet them, so placing comes first, then settling,
 * then firing.
 */
#include "support/ShootingRange.h"

#include "enemies/AiController.h"
#include "game/MyGameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/storage/StoredSettings.h"
#include "shooting/HitPart.h"

namespace vantage::test {

namespace {
// Heights above the soldier's feet. With the box sizes used below, the body spans 0.5 to 1.5 and
// the head 1.55 to 1.85, so a level line through one centre misses the other.
constexpr glm::vec3 kHeadCentre{0.0f, 1.7f, 0.0f};
constexpr glm::vec3 kBodyCentre{0.0f, 1.0f, 0.0f};

GameObject& AddZone(GameObject& root, const char* name, glm::vec3 centre, glm::vec3 size, AiController& owner,
                    bool head) {
    GameObject& zone = root.GetScene().CreateObject(name, &root.GetTransform());
    zone.SetTag("Enemy");
    zone.GetTransform().SetLocalPosition(centre);
    zone.AddComponent<BoxCollider>().SetSize(size);
    HitPart& part = zone.AddComponent<HitPart>();
    part.AC = owner;
    part.IsHead = head;
    return zone;
}

}  // namespace

void PlayMission(GameScene& game, int mission) {
    // Both settings are stored before the load, so the scene starts with them in place.
    StoredSettings::SetInt("CurrentMission", mission);
    StoredSettings::SetInt("PlayingMission", 1);
    game.Load();
    game.StepSeconds(2.0f);
}

void AimAlongRange(GameScene& game) {
    Transform& view = game.Find("MainCamera").GetTransform();
    view.SetParent(nullptr);
    view.SetPosition(kRangeOrigin);
    view.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void FireAlongRange(GameScene& game) {
    // No frame may run between these calls, or the orbit camera would move the view off the range.
    AimAlongRange(game);
    game.Manager().AimDown();
    game.Manager().OnReleaseTap();
}

glm::vec3 OnRange(float distance) {
    return kRangeOrigin + kRangeAhead * distance;
}

GameObject& AddTarget(GameScene& game, const std::string& tag, float distance) {
    GameObject& target = game.ActiveScene().CreateObject(tag + "Target");
    target.SetTag(tag);
    target.GetTransform().SetPosition(OnRange(distance + 0.5f));
    target.AddComponent<BoxCollider>();
    return target;
}

Soldier AddSoldier(GameScene& game, float distance, Zone aimed, bool civilian, int health) {
    GameObject& root = game.ActiveScene().CreateObject(civilian ? "Civilian" : "Soldier");
    // Shifts the root so that the chosen zone's centre lands on the line: for a head at distance
    // 20 the root sits at y 198.3 and the head at y 200.
    root.GetTransform().SetPosition(OnRange(distance) - (aimed == Zone::Head ? kHeadCentre : kBodyCentre));
    // No state machine: these soldiers never fire back.
    Animator& anim = root.AddComponent<Animator>();
    AiController& ai = root.AddComponent<AiController>();
    ai.IsThisShooter = !civilian;
    ai.IsThisCiv = civilian;
    ai.CurrentHealth = health;
    ai.Anim = anim;
    GameObject& head = AddZone(root, "Head", kHeadCentre, glm::vec3(0.3f), ai, true);
    GameObject& body = AddZone(root, "Body", kBodyCentre, glm::vec3(0.5f, 1.0f, 0.5f), ai, false);
    return {root, ai, *head.GetComponent<HitPart>(), *body.GetComponent<HitPart>()};
}

void Settle(GameScene& game) {
    game.Step(3);
}

VANTAGE_COMPONENT(FiredCounter);

void FiredCounter::Listen() {
    // Needs a loaded scene, because the subscription goes through the manager's instance.
    MyGameManager::Instance->Fired.Add(*this, &FiredCounter::Count);
}

FiredCounter& CountFired(GameScene& game) {
    FiredCounter& counter = game.ActiveScene().CreateObject("FiredCounter").AddComponent<FiredCounter>();
    counter.Listen();
    return counter;
}

}  // namespace vantage::test
