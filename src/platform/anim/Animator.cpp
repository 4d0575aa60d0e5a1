/*
 * Steps a state machine over the controller's states and keeps the parameter values that drive it.
 * Update binds a changed controller, fires entry events still pending, advances the times, fires
 * the events passed and then looks for a transition. Setters go through Lookup and Write, and
 * conditions read through Seen, which hides changes made in the current frame. Events run other
 * components' code, which may rebind or deactivate this animator, so the firing methods report
 * whether the step may go on.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/data/TypeBuilder.h"

namespace vantage {

namespace {
using ParameterType = AnimatorController::ParameterType;
using ConditionMode = AnimatorController::ConditionMode;

// Gives the type's name for warnings, or "?" for a value the table does not list.
const char* TypeWord(ParameterType type) {
    for (const auto& [name, item] : EnumNames<ParameterType>::kTable) {
        if (item == type) {
            return name;
        }
    }
    return "?";
}
}  // namespace

VANTAGE_COMPONENT(Animator);

void Animator::Awake() {
    // SetController may already have bound this controller; binding again would throw away
    // parameters set since then.
    if (controller_.Get() != bound_) {
        Bind();
    }
}

void Animator::SetController(Asset<AnimatorController> controller) {
    controller_ = controller;
    // Binds even when the controller is the same one, which restarts it.
    Bind();
}

void Animator::Bind() {
    // Tells a FireEvent still running further up the call stack that the state it was working on
    // is gone.
    ++generation_;
    bound_ = controller_.Get();
    values_.clear();
    // Equal elapsed time and duration mean that no crossfade runs.
    fadeElapsed_ = fadeDuration_ = 0.0f;
    fading_ = -1;
    if (bound_ == nullptr) {
        return;
    }
    for (const AnimatorController::Parameter& parameter : bound_->Parameters()) {
        // Values are stored in the order of the controller's parameters, so an index from
        // FindParameter fits both lists.
        values_.push_back({parameter.defaultValue, parameter.defaultValue, 0});
    }
    EnterState(bound_->DefaultState());
}

std::uint64_t Animator::Frame() const {
    return GetEngine().GetClock().FrameCount();
}

const AnimatorController::State& Animator::Current() const {
    return bound_->States()[static_cast<std::size_t>(state_)];
}

// Returns the parameter's index, or -1 after a warning. The type must match as well as the name:
// SetBool on a trigger is refused.
int Animator::Lookup(std::string_view name, ParameterType type, bool forWrite) const {
    if (bound_ == nullptr) {
        Log::Warning("animator " + GetGameObject().Path() + " has no controller (parameter \"" +
                     std::string(name) + "\")");
        return -1;
    }
    const int index = bound_->FindParameter(name);
    if (index < 0 || bound_->Parameters()[static_cast<std::size_t>(index)].type != type) {
        Log::Warning("animator " + GetGameObject().Path() + " (" + bound_->Name() + ") has no " +
                     TypeWord(type) + " parameter \"" + std::string(name) + "\"" +
                     (forWrite ? " to set" : " to read"));
        return -1;
    }
    return index;
}

// Only the first write in a frame saves the old value. With 0 before frame 50 and writes of 1 and
// then 2 during it, atFrameStart stays 0 and current ends at 2, so Seen gives 0 in frame 50 and 2
// from frame 51 on.
void Animator::Write(int parameter, double value) {
    Value& v = values_[static_cast<std::size_t>(parameter)];
    const std::uint64_t frame = Frame();
    if (v.changedFrame != frame) {
        v.atFrameStart = v.current;
        v.changedFrame = frame;
    }
    v.current = value;
}

double Animator::Seen(int parameter) const {
    const Value& v = values_[static_cast<std::size_t>(parameter)];
    // A stamp from an earlier frame means nothing has changed since this frame began, so current
    // is the right value. The public getters read current directly and see a write at once.
    return v.changedFrame == Frame() ? v.atFrameStart : v.current;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (const int p = Lookup(name, ParameterType::Bool, true); p >= 0) {
        Write(p, value ? 1.0 : 0.0);
    }
}

bool Animator::GetBool(std::string_view name) const {
    const int p = Lookup(name, ParameterType::Bool, false);
    return p >= 0 && values_[static_cast<std::size_t>(p)].current != 0.0;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (const int p = Lookup(name, ParameterType::Int, true); p >= 0) {
        Write(p, value);
    }
}

int Animator::GetInteger(std::string_view name) const {
    const int p = Lookup(name, ParameterType::Int, false);
    return p < 0 ? 0 : static_cast<int>(values_[static_cast<std::size_t>(p)].current);
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const int p = Lookup(name, ParameterType::Float, true); p >= 0) {
        Write(p, value);
    }
}

float Animator::GetFloat(std::string_view name) const {
    const int p = Lookup(name, ParameterType::Float, false);
    return p < 0 ? 0.0f : static_cast<float>(values_[static_cast<std::size_t>(p)].current);
}

void Animator::SetTrigger(std::string_view name) {
    if (const int p = Lookup(name, ParameterType::Trigger, true); p >= 0) {
        Write(p, 1.0);
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (const int p = Lookup(name, ParameterType::Trigger, true); p >= 0) {
        Write(p, 0.0);
    }
}

bool Animator::GetTrigger(std::string_view name) const {
    const int p = Lookup(name, ParameterType::Trigger, false);
    return p >= 0 && values_[static_cast<std::size_t>(p)].current != 0.0;
}

const std::string& Animator::CurrentStateName() const {
    static const std::string kNone;
    return bound_ == nullptr ? kNone : Current().name;
}

bool Animator::IsInState(std::string_view name) const {
    return bound_ != nullptr && Current().name == name;
}

float Animator::NormalizedTime() const {
    return bound_ == nullptr ? 0.0f : static_cast<float>(time_ / Current().clip.length);
}

// fading_ keeps its index after the crossfade ends, so IsInTransition decides whether it still
// counts.
const AnimatorController::State* Animator::FadingState() const {
    return bound_ == nullptr || fading_ < 0 || !IsInTransition()
               ? nullptr
               : &bound_->States()[static_cast<std::size_t>(fading_)];
}

float Animator::TransitionProgress() const {
    // A transition of duration 0 never counts as running, which also keeps this from dividing by
    // zero.
    return IsInTransition() ? fadeElapsed_ / fadeDuration_ : 1.0f;
}

// Only marks the entry events as pending; Update fires them, or TakeTransition does so itself and
// clears the mark.
void Animator::EnterState(int state) {
    state_ = state;
    time_ = 0.0;
    entryPending_ = true;
}

void Animator::Update() {
    // Picks up a controller_ that changed without a call to SetController.
    if (controller_.Get() != bound_) {
        Bind();
    }
    if (bound_ == nullptr) {
        return;
    }
    const float frameTime = std::max(0.0f, GetEngine().GetClock().DeltaTime());
    if (entryPending_) {
        entryPending_ = false;
        // After a false result the state may belong to another controller or the object may be
        // inactive, so the rest of the step is dropped.
        if (!FireEvents(0.0, 0.0, true)) {
            return;
        }
    }
    // An infinite or NaN speed plays as 0, which keeps the state's time finite.
    const float speed = std::isfinite(speed_) ? std::max(0.0f, speed_) : 0.0f;
    // Asked before fadeElapsed_ grows, so the state being left still gets its step in the frame
    // that ends the crossfade.
    if (const AnimatorController::State* fading = FadingState()) {
        fadingTime_ += static_cast<double>(frameTime) * speed * fading->speed;
    }
    // The crossfade runs on frame time alone: at speed 0 the clips stand still, but the fade still
    // finishes.
    fadeElapsed_ = std::min(fadeDuration_, fadeElapsed_ + frameTime);

    const double from = time_;
    const double to = from + static_cast<double>(frameTime) * speed * Current().speed;
    time_ = to;
    if (!FireEvents(from, to, false)) {
        return;
    }

    for (int index : bound_->AnyStateTransitions()) {
        const AnimatorController::Transition& transition =
            bound_->Transitions()[static_cast<std::size_t>(index)];
        // Without canTransitionToSelf, a transition into the current state is passed over;
        // otherwise conditions that stay true would restart that state every frame.
        if ((transition.to != state_ || transition.canTransitionToSelf) && Holds(transition)) {
            TakeTransition(transition);
            return;
        }
    }
    for (int index : Current().transitions) {
        const AnimatorController::Transition& transition =
            bound_->Transitions()[static_cast<std::size_t>(index)];
        if (ExitTimeReached(transition, from, to) && Holds(transition)) {
            TakeTransition(transition);
            return;
        }
    }
}

// Fires the events after `from` up to and including `to`, so one that falls exactly on a step's
// end fires once; includeFrom adds the start on entry. Time is not wrapped on a loop, so passes
// are counted: with length 2, an event at 0.5 and a step from 1.9 to 2.6, passes 0 and 1 are tried
// and only the one at 2.5 fires.
bool Animator::FireEvents(double from, double to, bool includeFrom) {
    const AnimatorController::Clip& clip = Current().clip;
    if (clip.events.empty()) {
        return true;
    }
    const double length = clip.length;
    const double lastPass = clip.loop ? std::floor(to / length) : 0.0;
    // Keeps the latest passes of a long step: from pass 0 to pass 100 it starts at 100 - 63 = 37,
    // which makes 64. A clip that does not loop has only pass 0, so nothing fires beyond its end.
    const double firstPass =
        clip.loop ? std::max(std::floor(from / length), lastPass - (kMaxLoopsPerFrame - 1)) : 0.0;
    for (double pass = firstPass; pass <= lastPass; pass += 1.0) {
        for (const AnimatorController::ClipEvent& event : clip.events) {
            const double at = pass * length + event.time;
            // A false result must leave both loops at once, as `clip` may refer to a controller no
            // longer bound.
            if ((at > from || (includeFrom && at == from)) && at <= to && !FireEvent(event)) {
                return false;
            }
        }
    }
    return true;
}

bool Animator::FireEvent(const AnimatorController::ClipEvent& event) {
    const std::uint64_t generation = generation_;
    GameObject& object = GetGameObject();
    bool received = false;
    // Looks for one component with the operation, so that an event nobody handles is named in a
    // warning. No outside code has run in that case, and the step goes on.
    for (int i = 0; i < object.ComponentCount() && !received; ++i) {
        received = object.ComponentAt(i).Type().FindOperation(event.operation) != nullptr;
    }
    if (!received) {
        Log::Warning("animation event " + event.operation + " of " + object.Path() + " (state " +
                     Current().name + ") has no receiver");
        return true;
    }
    object.SendOperation(event.operation, event.argument);
    // The count differs after any rebinding, even to the same controller, which comparing pointers
    // would miss.
    return generation == generation_ && IsActiveAndEnabled();
}

// All conditions must hold; a transition without conditions always does, leaving only its exit
// time to wait for. Trigger is tested just like True and differs only in being cleared by
// TakeTransition.
bool Animator::Holds(const AnimatorController::Transition& transition) const {
    for (const AnimatorController::Condition& condition : transition.conditions) {
        const double value = Seen(condition.parameter);
        bool holds = false;
        switch (condition.mode) {
            case ConditionMode::True:
            case ConditionMode::Trigger:
                holds = value != 0.0;
                break;
            case ConditionMode::False:
                holds = value == 0.0;
                break;
            case ConditionMode::Equals:
                holds = value == condition.threshold;
                break;
            case ConditionMode::NotEqual:
                holds = value != condition.threshold;
                break;
            case ConditionMode::Greater:
                holds = value > condition.threshold;
                break;
            case ConditionMode::Less:
                holds = value < condition.threshold;
                break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

bool Animator::ExitTimeReached(const AnimatorController::Transition& transition, double from,
                               double to) const {
    if (!transition.hasExitTime) {
        return true;
    }
    const AnimatorController::Clip& clip = Current().clip;
    const double exit = transition.exitTime;
    const double before = from / clip.length;
    const double after = to / clip.length;
    // Below 1 on a loop, the exit point comes round once a pass; otherwise it is reached once and stays so.
    if (clip.loop && exit < 1.0) {
        // True only in the step that crosses the exit point. With exit 0.75, a step from 0.7 to
        // 0.8 gives floor(0.05) = 0 > floor(-0.05) = -1; from 0.8 to 0.9 both are 0. If the
        // conditions fail in that step, the next chance comes at 1.75.
        return std::floor(after - exit) > std::floor(before - exit);
    }
    // Stays true once reached, so conditions may come to hold later. On a loop, an exit time of 2
    // means after two full passes.
    return after >= exit;
}

void Animator::TakeTransition(const AnimatorController::Transition& transition) {
    for (const AnimatorController::Condition& condition : transition.conditions) {
        if (condition.mode == ConditionMode::Trigger) {
            Value& v = values_[static_cast<std::size_t>(condition.parameter)];
            // Both copies are cleared, so Seen gives 0 whichever it reads. A SetTrigger made
            // earlier in this same frame is used up too.
            v.current = v.atFrameStart = 0.0;
        }
    }
    fadeDuration_ = transition.duration;
    fadeElapsed_ = 0.0f;
    // The old state and its time must be saved before EnterState overwrites them. Only one left
    // state is kept, so a transition taken during a crossfade replaces the earlier one.
    fading_ = state_;
    fadingTime_ = time_;
    EnterState(transition.to);
    // Cleared because the entry events fire right below and would otherwise fire again in the next
    // Update. It has to come before them: an event that swaps the controller sets the mark anew
    // for the new default state.
    entryPending_ = false;
    FireEvents(0.0, 0.0, true);
}

}  // namespace vantage
