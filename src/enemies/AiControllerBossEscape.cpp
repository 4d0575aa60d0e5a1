#include <glm/geometric.hpp>

#include "enemies/AiController.h"
#include "game/MyGameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"

namespace vantage {

namespace {
// The route's four legs; the boss gets away at the end of the last.
constexpr int kLegs = 4;
// Units per second of game time.
constexpr float kEscapeSpeed = 2.5f;
// A leg ends at the first check, made before the latest move, that finds the boss this close.
constexpr float kEscapeArrivalDistance = 1.0f;
constexpr float kPauseBetweenLegs = 2.15f;
constexpr float kPauseAfterLastLeg = 1.0f;
}  // namespace

void AiController::BossEscape() {
    StartRoutine(BossEscapeSteps());
}

Routine AiController::BossEscapeSteps() {
    co_await Seconds(0.5f);
    for (int leg = 0; leg < kLegs; ++leg) {
        const Ref<Transform> point = Path[leg];
        Anim->SetBool("Shoot", true);
        GetTransform().LookAt(point->Position());
        float distance = glm::distance(GetTransform().Position(), point->Position());
        while (distance > kEscapeArrivalDistance) {
            Transform& self = GetTransform();
            distance = glm::distance(self.Position(), point->Position());
            self.SetPosition(
                Mathf::MoveTowards(self.Position(), point->Position(), kEscapeSpeed * Time::DeltaTime()));
            co_await Seconds(0.005f);
        }
        Anim->SetBool("Shoot", false);
        co_await Seconds(leg < kLegs - 1 ? kPauseBetweenLegs : kPauseAfterLastLeg);
    }
    // The boss got away.
    MyGameManager::Instance->MissionEnd(false, 1);
}

}  // namespace vantage
