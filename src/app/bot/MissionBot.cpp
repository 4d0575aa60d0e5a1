#include "app/bot/MissionBot.h"

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "camera/ThirdPersonOrbitCamBasic.h"
#include "enemies/AiController.h"
#include "game/LevelData.h"
#include "game/MyGameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/services/Screen.h"
#include "platform/ui/RectTransform.h"
#include "player/FPS_Player.h"
#include "shooting/HitPart.h"

namespace vantage {

namespace {
// The shot's reach.
constexpr float kRange = 350.0f;
// Close enough to press: the target is in the middle of the unscoped view.
constexpr float kTurnedDegrees = 1.0f;
// The sights rest when the line of sight passes this close to the aim point.
constexpr float kSettledMetres = 0.02f;
// A steering correction aims to close the error in about this long.
constexpr float kCorrectionSeconds = 0.12f;
// The gate opens one second after a lift; a little more makes sure.
constexpr float kRearmSeconds = 1.1f;
// A rifle burst is let go after this long, to look again.
constexpr float kLongestBurst = 5.0f;
// A zone given up on is passed over for this long.
constexpr float kSkipSeconds = 5.0f;

// The middle of the zone's collider, where a player aims.
glm::vec3 ZoneCentre(const HitPart& zone) {
    const GameObject& object = zone.GetGameObject();
    glm::vec3 local(0.0f);
    if (const Ref<BoxCollider> box = object.GetComponent<BoxCollider>()) {
        local = box->Center();
    } else if (const Ref<CapsuleCollider> capsule = object.GetComponent<CapsuleCollider>()) {
        local = capsule->Center();
    } else if (const Ref<SphereCollider> sphere = object.GetComponent<SphereCollider>()) {
        local = sphere->Center();
    }
    return object.GetTransform().TransformPoint(local);
}

glm::vec2 YawPitch(glm::vec3 direction) {
    return {glm::degrees(std::atan2(direction.x, direction.z)),
            glm::degrees(
                std::atan2(direction.y, std::sqrt(direction.x * direction.x + direction.z * direction.z)))};
}

glm::vec2 ScreenCentre() {
    return {static_cast<float>(Screen::Width()) * 0.5f, static_cast<float>(Screen::Height()) * 0.5f};
}
}  // namespace

MissionBot::MissionBot(ScriptedInputSource& input, const BotRules& rules, std::uint64_t seed,
                       const Skill& skill)
    : input_(input), rules_(rules), skill_(skill), random_(seed) {}

void MissionBot::Think(float dt) {
    playSeconds_ += dt;
    phaseSeconds_ += dt;
    MyGameManager& manager = *MyGameManager::Instance;
    Transform& camera = manager.MainCamera->GetTransform();
    ThirdPersonOrbitCamBasic& orbit = *manager.MainCamera->GetComponent<ThirdPersonOrbitCamBasic>();
    const bool rifle = manager.LD->IsRiffle;

    switch (phase_) {
        case Phase::Turning: {
            if ((!zone_ || !Live(*zone_) || phaseSeconds_ > skill_.patience) &&
                !ChooseTarget(manager, camera)) {
                blindSeconds_ += dt;
                input_.SetAxis("Analog X", 0.0f).SetAxis("Analog Y", 0.0f);
                return;
            }
            const bool seen = Seen(*zone_, camera);
            blindSeconds_ = seen ? 0.0f : blindSeconds_ + dt;
            const glm::vec2 error = AimError(orbit, camera);
            if (std::abs(error.x) < kTurnedDegrees && std::abs(error.y) < kTurnedDegrees) {
                if (!seen) {
                    // Turned onto a soldier who is still hidden: no shot at the wall; look again soon.
                    input_.SetAxis("Analog X", 0.0f).SetAxis("Analog Y", 0.0f);
                    return;
                }
                if (!firstTargetFound_) {
                    firstTargetFound_ = true;
                    tally_.firstTargetSeconds = playSeconds_;
                }
                // The rifle fires the moment the finger is down, so it is aimed before the press.
                if (!rifle || Miss(camera) < skill_.aimError + kSettledMetres) {
                    input_.SetAxis("Analog X", 0.0f).SetAxis("Analog Y", 0.0f).Press(ScreenCentre());
                    phase_ = rifle ? Phase::Firing : Phase::Scoping;
                    phaseSeconds_ = 0.0f;
                    lastBulletCount_ = manager.RiffleGun->GetComponent<FPS_Player>()->BulletCount;
                    return;
                }
            }
            Steer(orbit, camera, dt, false);
            return;
        }
        case Phase::Scoping: {
            const float fov = manager.MainCamera->GetComponent<Camera>()->FieldOfView();
            if (std::abs(fov - orbit.targetFOV) < 0.5f || phaseSeconds_ > 1.0f) {
                DrawAimOffset(1.0f);
                phase_ = Phase::Aiming;
                phaseSeconds_ = 0.0f;
                settledSeconds_ = 0.0f;
            }
            return;
        }
        case Phase::Aiming: {
            if ((!zone_ || !Live(*zone_)) && !ChooseTarget(manager, camera)) {
                Cross(manager);
                return;
            }
            const bool outOfShots =
                rules_.shotAllowance >= 0 && tally_.hits + tally_.wrongShots >= rules_.shotAllowance;
            if (outOfShots) {
                Cross(manager);
                return;
            }
            Steer(orbit, camera, dt, true);
            const bool settled = Miss(camera) < kSettledMetres;
            settledSeconds_ = settled ? settledSeconds_ + dt : 0.0f;
            if (settledSeconds_ >= skill_.reaction) {
                bool hitSomething = false;
                HitPart* inSight = ZoneInSight(camera, hitSomething);
                const bool clean =
                    inSight != nullptr && Live(*inSight) && (rules_.shotAllowance < 0 || inSight->IsHead);
                if (!rules_.Careful() || clean) {
                    Lift(camera);
                    return;
                }
                // Something stands in the way of the careful shot: a new aim point, closer in.
                DrawAimOffset(0.5f);
                settledSeconds_ = 0.0f;
            }
            if (phaseSeconds_ > skill_.patience) {
                if (rules_.Careful()) {
                    skipped_ = zone_;
                    skipUntil_ = playSeconds_ + kSkipSeconds;
                    Cross(manager);
                } else {
                    Lift(camera);
                }
            }
            return;
        }
        case Phase::Firing: {
            CountRifleShots(manager, camera);
            bool hitSomething = false;
            HitPart* inSight = ZoneInSight(camera, hitSomething);
            const bool strayFire = rules_.Careful() && (inSight == nullptr || !Live(*inSight));
            if (!zone_ || !Live(*zone_) || strayFire || phaseSeconds_ > kLongestBurst) {
                input_.SetAxis("Analog X", 0.0f).SetAxis("Analog Y", 0.0f).Release();
                Recover(skill_.reaction);
                return;
            }
            Steer(orbit, camera, dt, false);
            return;
        }
        case Phase::Recovering: {
            if (rifle) {
                CountRifleShots(manager, camera);
            }
            // Release shows the tap picture again when the gun is armed.
            const bool armed = rifle || !manager.TapImg || manager.TapImg->ActiveInHierarchy();
            if (phaseSeconds_ >= recoverFor_ && (armed || phaseSeconds_ > 3.0f * kRearmSeconds)) {
                phase_ = Phase::Turning;
                phaseSeconds_ = 0.0f;
                zone_ = Ref<HitPart>();
            }
            return;
        }
    }
}

bool MissionBot::Live(const HitPart& zone) const {
    return zone.AC && zone.AC->CurrentHealth > 0 && !zone.AC->IsThisCiv &&
           zone.GetGameObject().ActiveInHierarchy();
}

bool MissionBot::ChooseTarget(MyGameManager& manager, Transform& camera) {
    std::vector<HitPart*> zones;
    manager.LD->GetGameObject().GetComponentsInChildren<HitPart>(zones);
    const glm::vec3 eye = camera.Position();
    const glm::vec2 facing = YawPitch(camera.Forward());
    HitPart* best = nullptr;
    HitPart* bestHidden = nullptr;
    float bestScore = 0.0f;
    float bestHiddenScore = 0.0f;
    for (HitPart* zone : zones) {
        if (!Live(*zone) || (zone == skipped_.Get() && playSeconds_ < skipUntil_)) {
            continue;
        }
        // Every arrow must kill.
        if (rules_.shotAllowance >= 0 && !zone->IsHead) {
            continue;
        }
        const glm::vec3 to = ZoneCentre(*zone) - eye;
        const float distance = glm::length(to);
        if (distance < 1e-3f || distance > kRange) {
            continue;
        }
        const glm::vec2 angles = YawPitch(to);
        // The soldier nearest the crosshair first, his head before his body.
        const float score = std::abs(Mathf::DeltaAngle(facing.x, angles.x)) + std::abs(angles.y - facing.y) +
                            (zone->IsHead ? 0.0f : 2.0f);
        const bool seen = Seen(*zone, camera);
        if (seen && (best == nullptr || score < bestScore)) {
            best = zone;
            bestScore = score;
        } else if (!seen && (bestHidden == nullptr || score < bestHiddenScore)) {
            bestHidden = zone;
            bestHiddenScore = score;
        }
    }
    // A soldier out of sight may come into it as the view turns and the scope's offsets move the eye.
    HitPart* chosen = best != nullptr ? best : bestHidden;
    phaseSeconds_ = 0.0f;
    if (chosen == nullptr) {
        zone_ = Ref<HitPart>();
        return false;
    }
    zone_ = Ref<HitPart>(chosen);
    DrawAimOffset(1.0f);
    return true;
}

bool MissionBot::Seen(const HitPart& zone, Transform& camera) const {
    const glm::vec3 to = ZoneCentre(zone) - camera.Position();
    const float distance = glm::length(to);
    RaycastHit hit;
    return distance > 1e-3f && distance <= kRange &&
           Physics::Raycast(camera.Position(), to / distance, hit, distance + 0.5f) && hit.gameObject &&
           hit.gameObject.Get() == &zone.GetGameObject();
}

glm::vec3 MissionBot::AimPoint() const {
    const Transform& view = MyGameManager::Instance->MainCamera->GetTransform();
    return ZoneCentre(*zone_) + view.Right() * offset_.x + view.Up() * offset_.y;
}

void MissionBot::DrawAimOffset(float scale) {
    // Uniform over a disc: a steady hand lands anywhere near the middle of what it aims at.
    const float radius = skill_.aimError * scale * std::sqrt(random_.Value());
    const float angle = random_.Range(0.0f, 6.2831853f);
    offset_ = {radius * std::cos(angle), radius * std::sin(angle)};
}

glm::vec2 MissionBot::AimError(ThirdPersonOrbitCamBasic& orbit, Transform& camera) const {
    const glm::vec2 goal = YawPitch(AimPoint() - camera.Position());
    return {Mathf::DeltaAngle(orbit.angleH, goal.x), goal.y - orbit.angleV};
}

float MissionBot::Miss(Transform& camera) const {
    const glm::vec3 to = AimPoint() - camera.Position();
    return glm::length(glm::cross(to, camera.Forward()));
}

HitPart* MissionBot::ZoneInSight(Transform& camera, bool& hitSomething) const {
    RaycastHit hit;
    hitSomething = Physics::Raycast(camera.Position(), camera.Forward(), hit, kRange) && hit.gameObject;
    if (!hitSomething || !hit.gameObject->CompareTag("Enemy")) {
        return nullptr;
    }
    HitPart* zone = hit.gameObject->GetComponent<HitPart>().Get();
    return zone != nullptr && zone->AC && !zone->AC->IsThisCiv ? zone : nullptr;
}

glm::vec2 MissionBot::RateToward(glm::vec2 error, float limit, float dt) const {
    glm::vec2 rate = error / std::max(kCorrectionSeconds, dt);
    const float speed = glm::length(rate);
    if (speed > limit) {
        rate *= limit / speed;
    }
    return rate;
}

void MissionBot::Steer(ThirdPersonOrbitCamBasic& orbit, Transform& camera, float dt, bool scoped) {
    const glm::vec2 error = AimError(orbit, camera);
    const float multiplier = static_cast<float>(orbit.SpeedMultiplier);
    if (multiplier <= 0.0f || dt <= 0.0f) {
        return;
    }
    if (!scoped) {
        // A full stick turns this many degrees a second.
        const glm::vec2 fullStick(60.0f * orbit.horizontalAimingSpeed * multiplier,
                                  60.0f * orbit.verticalAimingSpeed * multiplier);
        const glm::vec2 stick = RateToward(error, skill_.turnRate, dt) / fullStick;
        input_.SetAxis("Analog X", Mathf::Clamp(stick.x, -1.0f, 1.0f))
            .SetAxis("Analog Y", Mathf::Clamp(stick.y, -1.0f, 1.0f));
        return;
    }
    // A screen pixel of drag is this many degrees.
    const float axisPerPixel = InputSystem::kMouseAxisPerReferencePixel * InputSystem::kReferenceHeight /
                               static_cast<float>(Screen::Height());
    const glm::vec2 degreesPerPixel(axisPerPixel * orbit.horizontalAimingSpeed * multiplier,
                                    axisPerPixel * orbit.verticalAimingSpeed * multiplier);
    const glm::vec2 pixels = RateToward(error, skill_.scopedTurnRate, dt) * dt / degreesPerPixel;
    if (std::abs(pixels.x) > 1e-4f || std::abs(pixels.y) > 1e-4f) {
        input_.Drag(pixels);
    }
}

void MissionBot::Lift(Transform& camera) {
    bool hitSomething = false;
    const HitPart* zone = ZoneInSight(camera, hitSomething);
    ++tally_.shots;
    if (zone != nullptr) {
        ++tally_.hits;
        tally_.headShots += zone->IsHead ? 1 : 0;
    } else if (hitSomething) {
        ++tally_.wrongShots;
    }
    input_.Release();
    Recover(kRearmSeconds);
}

void MissionBot::Cross(MyGameManager& manager) {
    // A second finger taps the cross while the first still holds the aim area, then the first lifts.
    GameObject* button = manager.Gp_Panel ? manager.Gp_Panel->FindChild("CrossBtn") : nullptr;
    const Ref<RectTransform> rect =
        button != nullptr ? button->GetComponent<RectTransform>() : Ref<RectTransform>();
    if (rect) {
        input_.Press(rect->ScreenRect().Center(), 1).NextFrame().Release(1).NextFrame();
    }
    input_.Release();
    Recover(kRearmSeconds);
}

void MissionBot::Recover(float seconds) {
    phase_ = Phase::Recovering;
    phaseSeconds_ = 0.0f;
    recoverFor_ = seconds;
}

void MissionBot::CountRifleShots(MyGameManager& manager, Transform& camera) {
    const int count = manager.RiffleGun->GetComponent<FPS_Player>()->BulletCount;
    if (count == lastBulletCount_) {
        return;
    }
    lastBulletCount_ = count;
    bool hitSomething = false;
    const HitPart* zone = ZoneInSight(camera, hitSomething);
    ++tally_.shots;
    if (zone != nullptr) {
        ++tally_.hits;
        tally_.headShots += zone->IsHead ? 1 : 0;
    } else if (hitSomething) {
        ++tally_.wrongShots;
    }
}

}  // namespace vantage
