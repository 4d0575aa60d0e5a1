#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "game/LevelData.h"
#include "game/MyGameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/ui/RectTransform.h"
#include "player/FPS_Player.h"
#include "player/PlayerController.h"

namespace vantage {

namespace {
// The arrow and the bite overlay go 0.4 s after the last hit.
constexpr float kFeedbackTime = 0.4f;
constexpr int kBiteDamage = 10;

// Degrees between two rotations, 0 when they are all but equal.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
    const float d = std::min(std::abs(glm::dot(a, b)), 1.0f);
    return d > 0.999999f ? 0.0f : 2.0f * std::acos(d) * 57.29578f;
}
}  // namespace

void MyGameManager::DamageIndicator(Transform& target) {
    const Transform& view = MainCamera->GetTransform();
    const glm::vec3 toSource = target.Position() - view.Position();
    const float angle = AngleBetween(Mathf::LookRotation(toSource), view.LocalRotation());
    // Counter-clockwise on screen is positive: a source on the right turns the arrow clockwise.
    const float arrow = glm::dot(toSource, view.Right()) > 0.0f ? -angle : angle;
    GameObject& image = DirectionArrow->GetTransform().GetChild(0).GetGameObject();
    if (!image.ActiveSelf()) {
        image.SetActive(true);
    }
    DirectionArrow->GetTransform().SetLocalRotation(Mathf::Euler(0.0f, 0.0f, arrow));
    CancelInvoke("OffBllodSplash");
    Invoke("OffBllodSplash", kFeedbackTime);
}

void MyGameManager::OffBllodSplash() {
    GameObject& image = DirectionArrow->GetTransform().GetChild(0).GetGameObject();
    if (image.ActiveSelf()) {
        image.SetActive(false);
    }
}

void MyGameManager::ZombieDamageEffect() {
    if (LD->IsRiffle) {
        RiffleGun->GetComponent<FPS_Player>()->ApplyDamageZombie(kBiteDamage);
    } else {
        PC->ApplyDamageZombie(kBiteDamage);
    }
    // Off and on again, so that the overlay's display starts over on every bite.
    ZombieAttackPng->SetActive(false);
    ZombieAttackPng->SetActive(true);
    CancelInvoke("LateOffZombieAttackPng");
    Invoke("LateOffZombieAttackPng", kFeedbackTime);
}

void MyGameManager::LateOffZombieAttackPng() {
    ZombieAttackPng->SetActive(false);
}

}  // namespace vantage
