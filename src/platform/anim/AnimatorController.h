// An animation state machine as shared data: named parameters, states playing clips with timed events,
// and the transitions between states.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/OpArg.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

class AnimatorController {
public:
    enum class ParameterType { Bool, Int, Float, Trigger };
    enum class ConditionMode { True, False, Equals, NotEqual, Greater, Less, Trigger };

    static constexpr int kAnyState = -1;
    // The smallest clip length: a loop shorter than this would fire its events thousands of times a frame.
    static constexpr float kMinClipLength = 0.001f;

    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Bool;
        double defaultValue = 0.0;  // bools and triggers 0 or 1
    };
    // At `time` seconds into the clip, the named operation is sent to every component of the animator's
    // object.
    struct ClipEvent {
        float time = 0.0f;
        std::string operation;
        OpArg argument;  // none, string, int or float
    };
    struct Clip {
        std::string name;
        float length = 1.0f;
        bool loop = false;
        std::vector<ClipEvent> events;  // by time
    };
    struct Condition {
        int parameter = 0;
        ConditionMode mode = ConditionMode::True;
        double threshold = 0.0;
    };
    struct Transition {
        int from = kAnyState;
        int to = 0;
        std::vector<Condition> conditions;  // all must hold
        bool hasExitTime = false;
        float exitTime = 0.0f;             // normalised: 1 is the end of the clip's first pass
        float duration = 0.0f;             // seconds of crossfade
        bool canTransitionToSelf = false;  // any-state transitions only
    };
    struct State {
        std::string name;
        Clip clip;
        float speed = 1.0f;
        std::vector<int> transitions;  // leaving this state, in file order
    };

    const std::string& Name() const { return name_; }
    const std::vector<Parameter>& Parameters() const { return parameters_; }
    const std::vector<State>& States() const { return states_; }
    const std::vector<Transition>& Transitions() const { return transitions_; }
    const std::vector<int>& AnyStateTransitions() const { return anyStateTransitions_; }
    int DefaultState() const { return defaultState_; }
    // -1 when there is none of that name.
    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;

    // {"parameters": [{"name": "Shoot", "type": "bool", "default": false}, ...],
    //  "states": [{"name": "Idle", "speed": 1,
    //              "clip": {"name": "idle", "length": 2.0, "loop": true,
    //                       "events": [{"time": 0.5, "operation": "PlayGunShot", "argument": 1}]}}, ...],
    //  "defaultState": "Idle",
    //  "transitions": [{"from": "Idle", "to": "Fire", "exitTime": 0.9, "duration": 0.1,
    //                   "conditions": [{"parameter": "Shoot", "mode": "true"}]},
    //                  {"from": "*", "to": "Dead", "conditions": [{"parameter": "DeadNo", "mode": "equals",
    //                                                               "value": 1}]}]}
    // A state without a clip plays an empty clip of 1 s. "from": "*" is any state.
    static std::unique_ptr<AnimatorController> Define(const std::string& name,
                                                      const nlohmann::json& definition);

private:
    std::string name_;
    std::vector<Parameter> parameters_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::vector<int> anyStateTransitions_;
    int defaultState_ = 0;
};

template <>
struct EnumNames<AnimatorController::ParameterType> {
    static constexpr std::pair<const char*, AnimatorController::ParameterType> kTable[] = {
        {"bool", AnimatorController::ParameterType::Bool},
        {"int", AnimatorController::ParameterType::Int},
        {"float", AnimatorController::ParameterType::Float},
        {"trigger", AnimatorController::ParameterType::Trigger},
    };
};

template <>
struct EnumNames<AnimatorController::ConditionMode> {
    static constexpr std::pair<const char*, AnimatorController::ConditionMode> kTable[] = {
        {"true", AnimatorController::ConditionMode::True},
        {"false", AnimatorController::ConditionMode::False},
        {"equals", AnimatorController::ConditionMode::Equals},
        {"notEqual", AnimatorController::ConditionMode::NotEqual},
        {"greater", AnimatorController::ConditionMode::Greater},
        {"less", AnimatorController::ConditionMode::Less},
        {"trigger", AnimatorController::ConditionMode::Trigger},
    };
};

}  // namespace vantage
