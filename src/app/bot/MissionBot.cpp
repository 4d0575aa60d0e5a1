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
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "platform/services/Screen.h"
#include "platform/ui/RectTransform.h"
#include "player/FPS_Player.h"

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
// An impatient shot still goes when the sights are this close to the aim point.
constexpr float kHopelessMetres = 0.5f;
// A zone given up on is passed over for this long.
constexpr float kSkipSeconds = 5.0f;
// Order of choice, in degrees of turn that each is worth: a running boss before all, then a rider whose
// vehicle will soon take him with it, a barrel that takes several soldiers at once, a head before a body, a
// soldier before a target that stands still or flies.
constexpr float kRunnerFirst = 2000.0f;
constexpr float kUrgentFirst = 500.0f;
constexpr float kBlastFirst = 400.0f;
constexpr float kBodyAfterHead = 2.0f;
constexpr float kThingsAfterSoldiers = 360.0f;
// Past the view's limits by more than this, a target cannot be turned onto; one that went there is given up
// after this long, and is chosen only when nothing in reach is left.
constexpr float kLimitSlack = 0.5f;
constexpr float kRecheckSeconds = 0.5f;
constexpr float kUnreachableLast = 10000.0f;
// The lead looks this far ahead along the target's motion.
constexpr float kLeadSeconds = 0.1f;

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
    Track(manager, dt);

    switch (phase_) {
        case Phase::Turning: {
            // A target past the view's limits is waited for only while nothing else is in reach.
            const bool lookAgain = !HasLiveTarget() || phaseSeconds_ > skill_.patience ||
                                   (phaseSeconds_ > kRecheckSeconds && !Reachable(target_, orbit, camera));
            if (lookAgain && !ChooseTarget(manager, camera)) {
                blindSeconds_ += dt;
                input_.SetAxis("Analog X", 0.0f).SetAxis("Analog Y", 0.0f);
                return;
            }
            const bool seen = Seen(target_, camera);
            blindSeconds_ = seen ? 0.0f : blindSeconds_ + dt;
            const glm::vec2 error = AimError(orbit, camera);
            if (std::abs(error.x) < kTurnedDegrees && std::abs(error.y) < kTurnedDegrees) {
                if (!seen) {
                    // Turned onto a target that is still hidden: no shot at the wall; follow it and look
                    // again.
                    Steer(orbit, camera, dt, false);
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
            // The finger follows the target while the scope zooms in.
            if (HasLiveTarget()) {
                Steer(orbit, camera, dt, true);
            }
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
            if (!HasLiveTarget() && !ChooseTarget(manager, camera)) {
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
                const std::optional<BotTarget> inSight = InSight(camera, hitSomething);
                const bool clean = inSight && inSight->Live() && rules_.Allows(*inSight);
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
                    skipped_ = target_.object;
                    skipUntil_ = playSeconds_ + kSkipSeconds;
                    target_ = BotTarget();
                    Cross(manager);
                } else if (Miss(camera) > kHopelessMetres) {
                    // The target turned away or was lost behind something: no shot into the blue.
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
            const std::optional<BotTarget> inSight = InSight(camera, hitSomething);
            const bool strayFire =
                rules_.Careful() && !(inSight && inSight->Live() && rules_.Allows(*inSight));
            if (!HasLiveTarget() || strayFire || phaseSeconds_ > kLongestBurst) {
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
                return;
            }
            // While the gun re-arms the eye moves on to the next target and the stick follows.
            if (phaseSeconds_ >= skill_.reaction) {
                if (!HasLiveTarget()) {
                    const float waited = phaseSeconds_;
                    ChooseTarget(manager, camera);
                    phaseSeconds_ = waited;
                }
                if (HasLiveTarget()) {
                    Steer(orbit, camera, dt, false);
                } else {
                    input_.SetAxis("Analog X", 0.0f).SetAxis("Analog Y", 0.0f);
                }
            }
            return;
        }
    }
}

bool MissionBot::ChooseTarget(MyGameManager& manager, Transform& camera) {
    ThirdPersonOrbitCamBasic& orbit = *manager.MainCamera->GetComponent<ThirdPersonOrbitCamBasic>();
    BotTarget::Collect(manager.GetGameObject().GetScene(), rules_, candidates_);
    const glm::vec3 eye = camera.Position();
    const glm::vec2 facing = YawPitch(camera.Forward());
    // A boss who runs at the first shot is taken before anyone else is fired at, hidden or not.
    bool runnerLeft = false;
    for (const BotTarget& candidate : candidates_) {
        runnerLeft = runnerLeft || candidate.runner;
    }
    const BotTarget* best = nullptr;
    const BotTarget* bestHidden = nullptr;
    float bestScore = 0.0f;
    float bestHiddenScore = 0.0f;
    for (const BotTarget& candidate : candidates_) {
        if ((runnerLeft && !candidate.runner) ||
            (candidate.object.Id() == skipped_.Id() && playSeconds_ < skipUntil_)) {
            continue;
        }
        const glm::vec3 to = candidate.Centre() - eye;
        const float distance = glm::length(to);
        if (distance < 1e-3f || distance > kRange) {
            continue;
        }
        const glm::vec2 angles = YawPitch(to);
        // The target nearest the crosshair first, within the order of kinds.
        float score = std::abs(Mathf::DeltaAngle(facing.x, angles.x)) + std::abs(angles.y - facing.y) +
                      (candidate.head ? 0.0f : kBodyAfterHead) +
                      (candidate.kind == BotTarget::Kind::Zone ? 0.0f : kThingsAfterSoldiers) -
                      (candidate.kind == BotTarget::Kind::Blast ? kThingsAfterSoldiers + kBlastFirst : 0.0f) -
                      (candidate.runner ? kRunnerFirst : 0.0f) -
                      kUrgentFirst * static_cast<float>(candidate.urgency);
        const bool reachable = Reachable(candidate, orbit, camera);
        const bool seen = reachable && Seen(candidate, camera);
        if (!reachable) {
            score += kUnreachableLast;
        }
        if (seen && (best == nullptr || score < bestScore)) {
            best = &candidate;
            bestScore = score;
        } else if (!seen && (bestHidden == nullptr || score < bestHiddenScore)) {
            bestHidden = &candidate;
            bestHiddenScore = score;
        }
    }
    // A target out of sight may come into it as the view turns and the scope's offsets move the eye.
    const BotTarget* chosen = best != nullptr ? best : bestHidden;
    phaseSeconds_ = 0.0f;
    if (chosen == nullptr) {
        target_ = BotTarget();
        return false;
    }
    target_ = *chosen;
    DrawAimOffset(1.0f);
    return true;
}

void MissionBot::Track(MyGameManager& manager, float dt) {
    if (!HasLiveTarget() || dt <= 0.0f) {
        tracked_ = Ref<GameObject>();
        velocity_ = glm::vec3(0.0f);
        return;
    }
    // The player's body, not the camera: the camera swings about its pivot as the view turns.
    const glm::vec3 eye = manager.Player->GetTransform().Position();
    const glm::vec3 centre = target_.Centre();
    velocity_ = tracked_.Id() == target_.object.Id() ? ((centre - lastCentre_) - (eye - lastEye_)) / dt
                                                     : glm::vec3(0.0f);
    tracked_ = target_.object;
    lastCentre_ = centre;
    lastEye_ = eye;
}

bool MissionBot::Reachable(const BotTarget& target, ThirdPersonOrbitCamBasic& orbit,
                           Transform& camera) const {
    const glm::vec2 goal = YawPitch(target.Centre() - camera.Position());
    const float yaw = orbit.angleH + Mathf::DeltaAngle(orbit.angleH, goal.x);
    return yaw >= orbit.minHorizontalAngle - kLimitSlack &&
           yaw <= orbit.targetMaxHorizontalAngle + kLimitSlack &&
           goal.y >= orbit.minVerticalAngle - kLimitSlack &&
           goal.y <= orbit.targetMaxVerticalAngle + kLimitSlack;
}

bool MissionBot::Seen(const BotTarget& target, Transform& camera) const {
    const glm::vec3 to = target.Centre() - camera.Position();
    const float distance = glm::length(to);
    RaycastHit hit;
    return distance > 1e-3f && distance <= kRange &&
           Physics::Raycast(camera.Position(), to / distance, hit, distance + 0.5f) && hit.gameObject &&
           hit.gameObject.Id() == target.object.Id();
}

glm::vec3 MissionBot::AimPoint() const {
    const Transform& view = MyGameManager::Instance->MainCamera->GetTransform();
    return target_.Centre() + view.Right() * offset_.x + view.Up() * offset_.y;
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

glm::vec2 MissionBot::ViewError(Transform& camera) const {
    const glm::vec2 goal = YawPitch(AimPoint() - camera.Position());
    const glm::vec2 view = YawPitch(camera.Forward());
    return {Mathf::DeltaAngle(view.x, goal.x), goal.y - view.y};
}

glm::vec2 MissionBot::AimPointRate(Transform& camera) const {
    const glm::vec3 to = AimPoint() - camera.Position();
    const glm::vec2 now = YawPitch(to);
    const glm::vec2 ahead = YawPitch(to + velocity_ * kLeadSeconds);
    return glm::vec2(Mathf::DeltaAngle(now.x, ahead.x), ahead.y - now.y) / kLeadSeconds;
}

float MissionBot::Miss(Transform& camera) const {
    const glm::vec3 to = AimPoint() - camera.Position();
    return glm::length(glm::cross(to, camera.Forward()));
}

std::optional<BotTarget> MissionBot::InSight(Transform& camera, bool& hitSomething) const {
    RaycastHit hit;
    hitSomething = Physics::Raycast(camera.Position(), camera.Forward(), hit, kRange) && hit.gameObject;
    if (!hitSomething) {
        return std::nullopt;
    }
    return BotTarget::Of(*hit.gameObject);
}

glm::vec2 MissionBot::RateToward(glm::vec2 error, glm::vec2 lead, float limit, float dt) const {
    // Closing the error while keeping up with the target, as a player's hand follows a runner.
    glm::vec2 rate = error / std::max(kCorrectionSeconds, dt) + lead;
    const float speed = glm::length(rate);
    if (speed > limit) {
        rate *= limit / speed;
    }
    return rate;
}

void MissionBot::Steer(ThirdPersonOrbitCamBasic& orbit, Transform& camera, float dt, bool scoped) {
    // Through the scope the view trails the finger; the eye judges the aim by what the view shows.
    const glm::vec2 error = scoped ? ViewError(camera) : AimError(orbit, camera);
    const glm::vec2 lead = AimPointRate(camera);
    const float multiplier = static_cast<float>(orbit.SpeedMultiplier);
    if (multiplier <= 0.0f || dt <= 0.0f) {
        return;
    }
    if (!scoped) {
        // A full stick turns this many degrees a second.
        const glm::vec2 fullStick(60.0f * orbit.horizontalAimingSpeed * multiplier,
                                  60.0f * orbit.verticalAimingSpeed * multiplier);
        const glm::vec2 stick = RateToward(error, lead, skill_.turnRate, dt) / fullStick;
        input_.SetAxis("Analog X", Mathf::Clamp(stick.x, -1.0f, 1.0f))
            .SetAxis("Analog Y", Mathf::Clamp(stick.y, -1.0f, 1.0f));
        return;
    }
    // A screen pixel of drag is this many degrees.
    const float axisPerPixel = InputSystem::kMouseAxisPerReferencePixel * InputSystem::kReferenceHeight /
                               static_cast<float>(Screen::Height());
    const glm::vec2 degreesPerPixel(axisPerPixel * orbit.horizontalAimingSpeed * multiplier,
                                    axisPerPixel * orbit.verticalAimingSpeed * multiplier);
    const glm::vec2 pixels = RateToward(error, lead, skill_.scopedTurnRate, dt) * dt / degreesPerPixel;
    if (std::abs(pixels.x) > 1e-4f || std::abs(pixels.y) > 1e-4f) {
        input_.Drag(pixels);
    }
}

void MissionBot::Lift(Transform& camera) {
    ++tally_.shots;
    CountShot(camera, true);
    input_.Release();
    Recover(kRearmSeconds);
}

void MissionBot::CountShot(Transform& camera, bool beforeTheShot) {
    bool hitSomething = false;
    const std::optional<BotTarget> target = InSight(camera, hitSomething);
    // Counted after the round went, the target may be dead of it already.
    if (target && (!beforeTheShot || target->Live())) {
        ++tally_.hits;
        tally_.headShots += target->head ? 1 : 0;
    } else if (hitSomething) {
        ++tally_.wrongShots;
    }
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
    ++tally_.shots;
    CountShot(camera, false);
}

}  // namespace vantage
