#include <glm/geometric.hpp>

#include "camera/ThirdPersonOrbitCamBasic.h"
#include "game/MyGameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/time/Time.h"

namespace vantage {

namespace {
// Units per second of game time.
constexpr float kWalkSpeed = 10.0f;
// The walk ends at the first check, made before the latest move, that finds the rig this close.
constexpr float kWalkArrivalDistance = 1.0f;
}  // namespace

void MyGameManager::MovePlayerToNextPosition(Transform& Dest) {
    StartRoutine(MovingPlayerSteps(Dest));
}

Routine MyGameManager::MovingPlayerSteps(Ref<Transform> Dest) {
    // The kill's effects play out first.
    co_await Seconds(1.0f);
    TapObj->SetActive(false);
    co_await Seconds(1.0f);

    PlayerAnim->SetBool("Walking", true);
    PlayerCharacter->GetTransform().LookAt(Dest->Position());
    float distance = glm::distance(Player->GetTransform().Position(), Dest->Position());
    while (distance > kWalkArrivalDistance) {
        Transform& rig = Player->GetTransform();
        distance = glm::distance(rig.Position(), Dest->Position());
        rig.SetPosition(Mathf::MoveTowards(rig.Position(), Dest->Position(), Time::DeltaTime() * kWalkSpeed));
        co_await Seconds(0.005f);
    }
    PlayerAnim->SetBool("Walking", false);
    // The camera's horizontal limits centre on the post's facing, and the character turns to rest there.
    ML->UpdateMaxAngle(Dest->EulerAngles().y);
    P_TargetRotation = ML->CharacterRotation(100.0f);
    PlayercanRotate = true;
    co_await Seconds(1.0f);

    PlayercanRotate = false;
    TapObj->SetActive(true);
}

}  // namespace vantage
