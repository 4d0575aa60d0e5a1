// A test player for whole missions: it knows where the soldiers and targets are, but plays only through the
// input a person has — the stick, drags on the aim area, presses, lifts and the cross button.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "app/bot/BotRules.h"
#include "app/bot/BotTarget.h"
#include "platform/core/Ref.h"
#include "platform/time/Random.h"

namespace vantage {

class GameObject;
class MyGameManager;
class ScriptedInputSource;
class ThirdPersonOrbitCamBasic;
class Transform;

class MissionBot {
public:
    // How well the bot plays: a steady, attentive player, neither a machine nor a beginner.
    struct Skill {
        float turnRate = 150.0f;       // degrees a second, turning with the stick, scope down
        float scopedTurnRate = 25.0f;  // degrees a second, dragging through the scope
        float aimError = 0.05f;        // metres: the aim point lands within this of the zone's centre
        float reaction = 0.25f;        // seconds between seeing the sights settle and lifting
        float patience = 3.0f;         // seconds of aiming before it gives the shot up with the cross
    };

    // Counts as the bot saw them through the sights.
    struct Tally {
        int shots = 0;
        int hits = 0;  // shots that met a soldier, a static target or a helicopter
        int headShots = 0;
        int wrongShots = 0;  // shots that met something else
        float firstTargetSeconds = -1.0f;
    };

    MissionBot(ScriptedInputSource& input, const BotRules& rules, std::uint64_t seed, const Skill& skill);

    // Looks at the screen and queues this frame's input; call before each frame of a mission in play. `dt`
    // is the frame's real time.
    void Think(float dt);

    const Tally& Counts() const { return tally_; }
    // Seconds since set-up ended, in the bot's frames.
    float PlaySeconds() const { return playSeconds_; }
    // No target it could shoot was in sight for this long.
    float SecondsWithoutTarget() const { return blindSeconds_; }

private:
    enum class Phase { Turning, Scoping, Aiming, Firing, Recovering };

    bool ChooseTarget(MyGameManager& manager, Transform& camera);
    bool HasLiveTarget() const { return target_.object && target_.Live(); }
    // Follows the target's motion against the player's, to lead it.
    void Track(MyGameManager& manager, float dt);
    // Degrees of yaw (right positive) and pitch (up positive) from the commanded aim to the aim point.
    glm::vec2 AimError(ThirdPersonOrbitCamBasic& orbit, Transform& camera) const;
    // The same from where the view looks now.
    glm::vec2 ViewError(Transform& camera) const;
    // Degrees a second that the aim point moves across the view.
    glm::vec2 AimPointRate(Transform& camera) const;
    // How far the sight line passes from the aim point, in metres at the target.
    float Miss(Transform& camera) const;
    glm::vec3 AimPoint() const;
    // A new aim error for the next attempt.
    void DrawAimOffset(float scale);
    // What the line of sight meets now; nullopt for nothing or nothing worth a shot.
    std::optional<BotTarget> InSight(Transform& camera, bool& hitSomething) const;
    glm::vec2 RateToward(glm::vec2 error, glm::vec2 lead, float limit, float dt) const;
    void Steer(ThirdPersonOrbitCamBasic& orbit, Transform& camera, float dt, bool scoped);
    void Lift(Transform& camera);
    void Cross(MyGameManager& manager);
    void Recover(float seconds);
    bool Seen(const BotTarget& target, Transform& camera) const;
    // Within the view's turning limits.
    bool Reachable(const BotTarget& target, ThirdPersonOrbitCamBasic& orbit, Transform& camera) const;
    // What the sights are on, counted as a shot's hit or wrong shot.
    void CountShot(Transform& camera, bool beforeTheShot);
    void CountRifleShots(MyGameManager& manager, Transform& camera);

    ScriptedInputSource& input_;
    BotRules rules_;
    Skill skill_;
    RandomSource random_;
    Tally tally_;

    Phase phase_ = Phase::Turning;
    BotTarget target_;
    std::vector<BotTarget> candidates_;
    // The target's last place and the player's, and the target's speed across them.
    Ref<GameObject> tracked_;
    glm::vec3 lastCentre_{0.0f};
    glm::vec3 lastEye_{0.0f};
    glm::vec3 velocity_{0.0f};
    glm::vec2 offset_{0.0f};
    float phaseSeconds_ = 0.0f;
    float settledSeconds_ = 0.0f;
    float recoverFor_ = 0.0f;
    float playSeconds_ = 0.0f;
    float blindSeconds_ = 0.0f;
    bool firstTargetFound_ = false;
    int lastBulletCount_ = 0;
    // A target that stayed out of a careful shot's reach is passed over until this time.
    Ref<GameObject> skipped_;
    float skipUntil_ = 0.0f;
};

}  // namespace vantage
