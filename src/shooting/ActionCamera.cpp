/*
 * Swaps the main view for a camera on a flying rig and gives the view back after the hit.
 * StartMoving picks a style and starts a routine that drives the time scale; Update then moves the
 * rig toward Target each frame, filming from afar until it is near and up close from then on.
 * Touching an Enemy collider applies the hit and schedules KillConfirm and OffCamera. The time
 * scale is global and written by the routines and the trigger alike, so OffCamera sets it back to
 * 1.
 */
#include "shooting/ActionCamera.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/MyGameManager.h"
#include "menu/SfxHandler.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Mathf.h"
#include "platform/data/TypeBuilder.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"
#include "shooting/HitPart.h"

namespace vantage {

namespace {
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

// How close the rig comes before its camera leaves it and turns to the target, by action.
float NearDistance(int action) {
    switch (action) {
        case 1:
            return 3.0f;
        case 2:
            return 6.0f;
        default:
            return 8.0f;
    }
}

Camera& MainView() {
    return *MyGameManager::Instance->MainCamera->GetComponent<Camera>();
}
}  // namespace

VANTAGE_COMPONENT(ActionCamera);

void ActionCamera::StartMoving(Transform& Tar, int No) {
    MainView().SetEnabled(false);
    // The flight is a cinematic: the HUD, the scope view and the controls step aside for it.
    MyGameManager::Instance->HideHudForBulletCamera();
    hitObj[No]->SetActive(true);
    Target = &Tar;
    // Any value other than 1 and 2 takes the default branch, here and in the other switches on the
    // style.
    ActionNo = Random::Range(1, 4);
    LookAtObj->LookAt(Target->Position());
    switch (ActionNo) {
        case 1:
            Trails[0]->SetActive(true);
            StartRoutine(TimeSteps());
            break;
        case 2: {
            const glm::vec3 local = CameraTrans->LocalPosition();
            CameraTrans->SetLocalPosition({local.x, local.y, 0.0f});
            View().SetFieldOfView(50.0f);
            // A near plane this close keeps the bullet from being cut away when the camera sits
            // almost on it.
            View().SetNearClipPlane(0.03f);
            Trails[1]->SetActive(true);
            Trails[2]->SetActive(true);
            StartRoutine(TimeSteps());
            break;
        }
        default:
            Trails[3]->SetActive(true);
            StartRoutine(TimeSteps2());
            break;
    }
    // Update does nothing until this is set, so Target and ActionNo are in place before the first
    // step.
    MoveNow = true;
}

void ActionCamera::Update() {
    if (!MoveNow) {
        return;
    }
    const float dt = Time::DeltaTime();
    Transform& rig = GetTransform();
    const glm::vec3 goal = Target->Position();
    // OnceCheck latches: once the rig has come near, filming never returns to the far style. The
    // frame that sets it films neither way, but the rig still moves.
    if (OnceCheck) {
        FilmUpClose(dt);
    } else if (glm::distance(rig.Position(), goal) <= NearDistance(ActionNo)) {
        OnceCheck = true;
    } else {
        FilmFromAfar(dt);
    }
    rig.SetPosition(Mathf::MoveTowards(rig.Position(), goal, Speed * dt));
}

void ActionCamera::FilmFromAfar(float dt) {
    switch (ActionNo) {
        case 1:
            Circle(90.0f, dt);
            break;
        case 2:
            // From the 50 degrees set in StartMoving, 20 per second reaches 28 after 22 / 20 = 1.1
            // seconds. The check comes before the step, so the last step may end slightly below
            // 28.
            if (View().FieldOfView() > 28.0f) {
                View().SetFieldOfView(View().FieldOfView() - 20.0f * dt);
            }
            CameraTrans->LookAt(bulletCenter->Position());
            break;
        default:
            Circle(190.0f, dt);
            break;
    }
}

void ActionCamera::FilmUpClose(float dt) {
    switch (ActionNo) {
        case 1:
            TurnTowardTarget(10.0f, dt);
            break;
        case 2:
            TurnTowardTarget(10.0f, dt);
            WidenView(dt);
            break;
        default:
            TurnTowardTarget(30.0f, dt);
            WidenView(dt);
            break;
    }
}

// The camera leaves the rig, which flies on into the target, and watches the impact from where it is.
void ActionCamera::TurnTowardTarget(float factor, float dt) {
    // This runs on every close frame, but only the first call has a parent to remove.
    CameraTrans->SetParent(nullptr, true);
    const glm::vec3 direction = Target->Position() - CameraTrans->Position();
    // Closer than about a millionth of a unit, the offset is too short to give a direction, so the
    // camera keeps its rotation.
    if (glm::dot(direction, direction) < 1e-12f) {
        return;
    }
    // The turn that brings the rig's forward axis onto the line to the target.
    const glm::quat toward = Mathf::FromToRotation(GetTransform().Forward(), direction);
    // The factor sets a share of the remaining turn, not a fixed speed: 10 with a dt of 0.02
    // covers a fifth of it per frame, so the turn slows as it closes.
    CameraTrans->SetRotation(Mathf::Lerp(CameraTrans->Rotation(), toward, factor * dt));
}

void ActionCamera::Circle(float degreesPerSecond, float dt) {
    CameraTrans->RotateAround(bulletCenter->Position(), kUp, degreesPerSecond * dt);
}

void ActionCamera::WidenView(float dt) {
    // Widening from 28 to 60 takes 32 / 20 = 1.6 seconds; a view already at 60 or more is left
    // alone.
    if (View().FieldOfView() < 60.0f) {
        View().SetFieldOfView(View().FieldOfView() + 20.0f * dt);
    }
}

Camera& ActionCamera::View() const {
    return *CameraTrans->GetComponent<Camera>();
}

// Real-time waits: the steps set the slow motion, so they must not be stretched by it.
Routine ActionCamera::TimeSteps() {
    Time::SetTimeScale(0.2f);
    if (ActionNo == 2) {
        Anim->SetSpeed(3.0f);
    }
    co_await RealSeconds(1.0f);
    if (ActionNo == 2) {
        Anim->SetSpeed(6.0f);
    }
    Time::SetTimeScale(1.0f);
    co_await RealSeconds(4.0f);
    if (ActionNo == 2) {
        Anim->SetSpeed(3.0f);
    }
    // Reached after 1 + 4 = 5 real seconds, so a rig that lands sooner keeps its configured Speed
    // for the whole flight.
    Speed = 20.0f;
}

Routine ActionCamera::TimeSteps2() {
    Time::SetTimeScale(0.1f);
    co_await RealSeconds(0.2f);
    Speed = 40.0f;
    Time::SetTimeScale(1.0f);
    co_await RealSeconds(2.0f);
    Time::SetTimeScale(0.3f);
    co_await RealSeconds(2.0f);
}

void ActionCamera::OnTriggerEnter(Collider& other) {
    if (!other.GetGameObject().CompareTag("Enemy") || once) {
        return;
    }
    // Set before the hit is applied, so further Enemy colliders the rig enters cannot pay or
    // damage twice. Other tags return above without using it up.
    once = true;
    MyGameManager::Instance->ApplyBulletImpact();
    other.GetComponent<HitPart>()->GotHit();
    Ref<AudioSource> source = GetComponent<AudioSource>();
    source->Stop();
    source->PlayOneShot(HitImpact);
    Time::SetTimeScale(0.5f);
    // Delayed calls count game time: at half speed 0.2 and 1.0 last 0.4 and 2 real seconds, unless
    // a time routine changes the scale meanwhile.
    Invoke("KillConfirm", 0.2f);
    Invoke("OffCamera", 1.0f);
}

void ActionCamera::KillConfirm() {
    if (SfxHandler::Instance) {
        SfxHandler::Instance->PlayKillConfirm();
    }
}

void ActionCamera::OffCamera() {
    MainView().SetEnabled(true);
    MyGameManager::Instance->ShowHudAfterBulletCamera();
    Time::SetTimeScale(1.0f);
    // The camera has left the rig by the time of a close hit, so destroying the rig alone would
    // leave it in the scene.
    Destroy(CameraTrans->GetGameObject());
    Destroy(GetGameObject());
}

}  // namespace vantage
