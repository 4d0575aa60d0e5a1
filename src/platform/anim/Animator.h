// Plays a body's animation state machine: holds its parameters, steps its current state, takes transitions
// and sends the clips' events to the components of its object.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Component.h"
#include "platform/data/Asset.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

class ComponentType;

// Each Update (animation runs in the Update phase) the current state advances by the scaled frame time
// times the animator's and the state's speed, the events passed on the way fire, and then at most one
// transition is taken: any-state transitions first, then the current state's, in file order. Transitions see
// the parameters as they stood when the frame began: a value set during a frame, wherever it is set, is seen
// from the next frame's Update on. A state entered by a transition fires its events at time 0 at once and
// starts advancing in the next frame. Deactivating the object keeps the state, its time and the parameters.
class Animator final : public Component {
public:
    // Most loops whose events fire in one frame; the rest of a longer step is passed over.
    static constexpr int kMaxLoopsPerFrame = 64;

    Asset<AnimatorController> Controller() const { return controller_; }
    // Starts afresh: parameters at their defaults, the default state from its beginning (its events at time 0
    // fire in the next Update). Null stops the animator.
    void SetController(Asset<AnimatorController> controller);

    // Unknown parameters and parameters of another type are named in a warning and left alone; getters then
    // give false, 0 or 0.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    // A trigger stays set until a transition that tests it is taken, or until it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetTrigger(std::string_view name) const;

    // Playback speed; negative values play as 0.
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    // Empty when there is no controller.
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view name) const;
    // Time in the current state over its clip's length: 2.25 is a quarter into the third pass of a loop.
    float NormalizedTime() const;
    // During the crossfade of the last transition taken; the new state is current from the start.
    bool IsInTransition() const { return fadeElapsed_ < fadeDuration_; }
    // 0 when the crossfade begins, 1 when it is over.
    float TransitionProgress() const;

    // What a skinned body shows: the current state and its time in seconds, and during a crossfade the state
    // that was left, with its time still running. Null without a controller, or when no crossfade runs.
    const AnimatorController::State* PlayingState() const { return bound_ == nullptr ? nullptr : &Current(); }
    double StateTime() const { return time_; }
    const AnimatorController::State* FadingState() const;
    double FadingStateTime() const { return fadingTime_; }

protected:
    void Awake() override;
    void Update() override;

private:
    struct Value {
        double current = 0.0;
        double atFrameStart = 0.0;
        std::uint64_t changedFrame = 0;
    };

    void Bind();
    int Lookup(std::string_view name, AnimatorController::ParameterType type, bool forWrite) const;
    void Write(int parameter, double value);
    double Seen(int parameter) const;
    std::uint64_t Frame() const;
    const AnimatorController::State& Current() const;
    void EnterState(int state);
    // False when an event stopped this animator (deactivated it or swapped its controller).
    bool FireEvents(double from, double to, bool includeFrom);
    bool FireEvent(const AnimatorController::ClipEvent& event);
    bool Holds(const AnimatorController::Transition& transition) const;
    bool ExitTimeReached(const AnimatorController::Transition& transition, double from, double to) const;
    void TakeTransition(const AnimatorController::Transition& transition);

    Asset<AnimatorController> controller_;
    float speed_ = 1.0f;
    VANTAGE_FIELDS(controller_, speed_);

    const AnimatorController* bound_ = nullptr;
    std::vector<Value> values_;
    int state_ = 0;
    double time_ = 0.0;
    bool entryPending_ = false;
    std::uint64_t generation_ = 0;
    float fadeElapsed_ = 0.0f;
    float fadeDuration_ = 0.0f;
    int fading_ = -1;
    double fadingTime_ = 0.0;
};

}  // namespace vantage
