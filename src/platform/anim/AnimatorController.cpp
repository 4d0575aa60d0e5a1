/*
 * Turns a controller's JSON definition into a checked AnimatorController, or throws a LoadError
 * that says where the fault lies. Define first reads the JSON into plain definition structs, whose
 * optional fields keep "left out" apart from "given"; the Make helpers then check those structs
 * and build the real objects. Parameters come first, then states, the default state and
 * transitions, because conditions name parameters and transitions name states. Those names are
 * looked up in the half-built controller and stored as indices. On the way out, catch blocks put
 * their own place in front of the message, so it reads as a path into the definition.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/data/AssetDefinition.h"

namespace vantage {

namespace {

using ParameterType = AnimatorController::ParameterType;
using ConditionMode = AnimatorController::ConditionMode;

// A parameter's default, an event's argument or a condition's value: which kind fits depends on the
// parameter it belongs to, so it is checked once the rest of the definition is read.
struct ControllerValue {
    nlohmann::json value;
};

}  // namespace

// The unnamed namespace is closed for this and opened again below, since a template of the outer
// namespace cannot be specialised inside it. Only the rough shape is checked: arrays, objects and
// null are refused, while 1, true and "a" all pass, even for a parameter that will not take them.
template <>
struct FieldCodec<ControllerValue> {
    static std::string Kind() { return "bool, int, float or string"; }
    static ControllerValue Read(const nlohmann::json& v, FieldParser&) {
        if (!v.is_boolean() && !v.is_number() && !v.is_string()) {
            FailExpected(Kind(), v);
        }
        return {v};
    }
};

namespace {

struct ControllerParameterDefinition {
    static constexpr const char* kKind = "parameter";
    std::string name;
    // Optional so that Given can report a missing type; a plain field would quietly make the
    // parameter a Bool.
    std::optional<ParameterType> type;
    std::optional<ControllerValue> byDefault;
    // `default` is a C++ keyword, so the member has another name and is given its JSON key here.
    VANTAGE_FIELDS(name, type, (byDefault, "default"));
};

struct ControllerEventDefinition {
    static constexpr const char* kKind = "clip event";
    float time = 0.0f;
    std::string operation;
    std::optional<ControllerValue> argument;
    VANTAGE_FIELDS(time, operation, argument);
};

struct ControllerClipDefinition {
    static constexpr const char* kKind = "clip";
    // Left out, the clip takes its state's name; given but empty, it is an error.
    std::optional<std::string> name;
    float length = 1.0f;
    bool loop = false;
    List<ControllerEventDefinition> events;
    VANTAGE_FIELDS(name, length, loop, events);
};

struct ControllerStateDefinition {
    static constexpr const char* kKind = "state";
    std::string name;
    std::optional<ControllerClipDefinition> clip;
    float speed = 1.0f;
    VANTAGE_FIELDS(name, clip, speed);
};

struct ControllerConditionDefinition {
    static constexpr const char* kKind = "condition";
    std::string parameter;
    std::optional<ConditionMode> mode;
    std::optional<ControllerValue> value;
    VANTAGE_FIELDS(parameter, mode, value);
};

struct ControllerTransitionDefinition {
    static constexpr const char* kKind = "transition";
    std::string from;
    std::string to;
    List<ControllerConditionDefinition> conditions;
    std::optional<float> exitTime;
    float duration = 0.0f;
    // Optional although it ends as a plain bool: on a transition from a named state MakeTransition
    // refuses the field's mere presence, even when it is false.
    std::optional<bool> canTransitionToSelf;
    VANTAGE_FIELDS(from, to, conditions, exitTime, duration, canTransitionToSelf);
};

struct ControllerDefinition {
    static constexpr const char* kKind = "controller";
    List<ControllerParameterDefinition> parameters;
    List<ControllerStateDefinition> states;
    std::optional<std::string> defaultState;
    List<ControllerTransitionDefinition> transitions;
    VANTAGE_FIELDS(parameters, states, defaultState, transitions);
};

// Searches the enum's name table from value to text, for error messages. A value the table lacks
// gives "?" instead of failing while another error is being reported.
template <class E>
const char* EnumName(E value) {
    for (const auto& [name, item] : EnumNames<E>::kTable) {
        if (item == value) {
            return name;
        }
    }
    return "?";
}

// Builds one link of the error path, with the index counted from 0. A bad third event in the first
// state's clip is reported as "states: element 0: clip: events: element 2: ...".
std::string Element(const char* list, int index) {
    return std::string(list) + ": element " + std::to_string(index);
}

// Hands back the reference it was given, so a caller may bind the result only while that string
// lives. The callers here pass fields of the definition, which outlasts them.
const std::string& NonEmpty(const std::string& text, const char* field) {
    if (text.empty()) {
        throw LoadError(std::string(field) + ": expected a non-empty string");
    }
    return text;
}

// Unwraps a field that has no sensible fallback. The result refers into the optional and lives no
// longer than it does.
template <class X>
const X& Given(const std::optional<X>& value, const char* field) {
    if (!value) {
        throw LoadError("missing \"" + std::string(field) + "\"");
    }
    return *value;
}

float NonNegative(float value, const char* field) {
    if (value < 0.0f) {
        throw LoadError(std::string(field) + " must not be negative, got " + std::to_string(value));
    }
    return value;
}

// A value read as the kind its parameter wants, through the scene fields' own codec for that kind.
template <class X>
X ValueAs(const ControllerValue& given, const char* field) {
    // The codec sees only the value, not which field it came from, so the field's name is added to
    // its message here.
    try {
        AssetFieldParser parser;
        return FieldCodec<X>::Read(given.value, parser);
    } catch (const LoadError& e) {
        throw LoadError(std::string(field) + ": " + e.what());
    }
}

// Without a default the parameter keeps the struct's 0.0, which serves as false, as zero or as an
// unset trigger.
AnimatorController::Parameter MakeParameter(const ControllerParameterDefinition& read) {
    AnimatorController::Parameter parameter;
    parameter.name = NonEmpty(read.name, "name");
    parameter.type = Given(read.type, "type");
    if (!read.byDefault) {
        return parameter;
    }
    // The declared type chooses the codec, but the result is a double in each case: true becomes
    // 1.0 and 7 becomes 7.0. A float goes through float precision first, so 0.1 is held as about
    // 0.1000000015.
    switch (parameter.type) {
        case ParameterType::Bool:
            parameter.defaultValue = ValueAs<bool>(*read.byDefault, "default") ? 1.0 : 0.0;
            break;
        case ParameterType::Int:
            parameter.defaultValue = ValueAs<int>(*read.byDefault, "default");
            break;
        case ParameterType::Float:
            parameter.defaultValue = ValueAs<float>(*read.byDefault, "default");
            break;
        case ParameterType::Trigger:
            throw LoadError("a trigger has no default (it starts unset)");
    }
    return parameter;
}

// `length` is that of the clip the event belongs to. Both ends count as inside: in a 2 s clip,
// times 0 and 2 are accepted and 2.5 is refused.
AnimatorController::ClipEvent MakeEvent(const ControllerEventDefinition& read, float length) {
    AnimatorController::ClipEvent event;
    event.time = read.time;
    if (event.time < 0.0f || event.time > length) {
        throw LoadError("time " + std::to_string(event.time) + " is outside the clip (0 to " +
                        std::to_string(length) + " s)");
    }
    event.operation = NonEmpty(read.operation, "operation");
    if (read.argument) {
        const nlohmann::json& argument = read.argument->value;
        // No parameter says which kind an event wants, so the way the JSON number is written
        // decides: 1 gives an int, 1.0 a float. Booleans get through ControllerValue's codec but
        // end in the last branch as an error.
        if (argument.is_string()) {
            event.argument = argument.get<std::string>();
        } else if (argument.is_number_integer()) {
            event.argument = ValueAs<int>(*read.argument, "argument");
        } else if (argument.is_number_float()) {
            event.argument = ValueAs<float>(*read.argument, "argument");
        } else {
            throw LoadError("argument: expected a string, int or float, got " + JsonTypeName(argument));
        }
    }
    return event;
}

AnimatorController::Clip MakeClip(const ControllerClipDefinition& read, const std::string& stateName) {
    AnimatorController::Clip clip;
    clip.name = read.name ? NonEmpty(*read.name, "name") : stateName;
    clip.length = read.length;
    // Comes before the events are made, because MakeEvent measures their times against this
    // length.
    if (clip.length < AnimatorController::kMinClipLength) {
        throw LoadError("length must be at least " + std::to_string(AnimatorController::kMinClipLength) +
                        " s, got " + std::to_string(clip.length));
    }
    clip.loop = read.loop;
    for (int i = 0; i < read.events.Count(); ++i) {
        try {
            clip.events.push_back(MakeEvent(read.events[i], clip.length));
        } catch (const LoadError& e) {
            throw LoadError(Element("events", i) + ": " + e.what());
        }
    }
    // Sorted only after the loop, so that the index in an error is the event's place in the file.
    // The sort is stable, so events at the same time keep file order: A at 0.5, B at 0.2 and C at
    // 0.5 become B, A, C.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    return clip;
}

// Pairs a parameter's type with the tests allowed on it. Greater and Less go with both number
// types, Equals and NotEqual with ints alone, and a trigger takes nothing but its own mode.
bool ModeFits(ParameterType type, ConditionMode mode) {
    switch (type) {
        case ParameterType::Bool:
            return mode == ConditionMode::True || mode == ConditionMode::False;
        case ParameterType::Trigger:
            return mode == ConditionMode::Trigger;
        case ParameterType::Int:
            return mode == ConditionMode::Equals || mode == ConditionMode::NotEqual ||
                   mode == ConditionMode::Greater || mode == ConditionMode::Less;
        case ParameterType::Float:
            return mode == ConditionMode::Greater || mode == ConditionMode::Less;
    }
    return false;
}

// The modes that compare against a threshold. MakeCondition demands a value for these and refuses
// one for the rest.
bool ModeTakesValue(ConditionMode mode) {
    return mode == ConditionMode::Equals || mode == ConditionMode::NotEqual ||
           mode == ConditionMode::Greater || mode == ConditionMode::Less;
}

// `before` holds just the states ahead of this one in the file, which is how FindState spots a
// duplicate. If the new state were added first, it would find itself.
AnimatorController::State MakeState(const ControllerStateDefinition& read, const AnimatorController& before) {
    AnimatorController::State state;
    state.name = NonEmpty(read.name, "name");
    // MakeTransition takes "*" in `from` as any state before it looks up names, so a state called
    // that could not be named as a source.
    if (state.name == "*") {
        throw LoadError("\"*\" stands for any state and cannot name one");
    }
    if (before.FindState(state.name) >= 0) {
        throw LoadError("a second state named \"" + state.name + "\"");
    }
    state.speed = NonNegative(read.speed, "speed");
    if (read.clip) {
        try {
            state.clip = MakeClip(*read.clip, state.name);
        } catch (const LoadError& e) {
            throw LoadError("clip: " + std::string(e.what()));
        }
    } else {
        // The rest of the clip keeps its defaults: 1 s long, not looping, without events.
        state.clip.name = state.name;
    }
    return state;
}

// The checks build on each other: the parameter gives the type, the type limits the mode, and the
// mode decides whether a value is wanted. A bool parameter with mode "greater" therefore fails on
// the mode, before its value is looked at. All parameters must be in the controller by now.
AnimatorController::Condition MakeCondition(const ControllerConditionDefinition& read,
                                            const AnimatorController& controller) {
    AnimatorController::Condition condition;
    const std::string& parameterName = NonEmpty(read.parameter, "parameter");
    condition.parameter = controller.FindParameter(parameterName);
    if (condition.parameter < 0) {
        throw LoadError("no parameter named \"" + parameterName + "\"");
    }
    const ParameterType type = controller.Parameters()[static_cast<std::size_t>(condition.parameter)].type;
    condition.mode = Given(read.mode, "mode");
    if (!ModeFits(type, condition.mode)) {
        throw LoadError(std::string("mode \"") + EnumName(condition.mode) + "\" does not fit the " +
                        EnumName(type) + " parameter \"" + parameterName + "\"");
    }
    if (ModeTakesValue(condition.mode)) {
        const ControllerValue& value = Given(read.value, "value");
        condition.threshold =
            type == ParameterType::Int ? ValueAs<int>(value, "value") : ValueAs<float>(value, "value");
    } else if (read.value) {
        // The value would have no effect on this mode, so it is refused instead of being dropped
        // silently.
        throw LoadError(std::string("mode \"") + EnumName(condition.mode) + "\" takes no value");
    }
    return condition;
}

AnimatorController::Transition MakeTransition(const ControllerTransitionDefinition& read,
                                              const AnimatorController& controller) {
    AnimatorController::Transition transition;
    const std::string& fromName = NonEmpty(read.from, "from");
    const std::string& toName = NonEmpty(read.to, "to");
    transition.from = fromName == "*" ? AnimatorController::kAnyState : controller.FindState(fromName);
    // kAnyState is -1, the same number FindState returns for an unknown name. Testing fromName
    // again keeps a legal "*" from being reported as a missing state.
    if (fromName != "*" && transition.from < 0) {
        throw LoadError("from: no state named \"" + fromName + "\"");
    }
    transition.to = controller.FindState(toName);
    if (transition.to < 0) {
        throw LoadError("to: no state named \"" + toName + "\"");
    }
    // The field's presence alone sets the flag, so a written exit time of 0 counts as one, while
    // leaving it out means there is none.
    transition.hasExitTime = read.exitTime.has_value();
    transition.exitTime = NonNegative(read.exitTime.value_or(0.0f), "exitTime");
    transition.duration = NonNegative(read.duration, "duration");
    transition.canTransitionToSelf = read.canTransitionToSelf.value_or(false);
    if (transition.from == AnimatorController::kAnyState && transition.hasExitTime) {
        throw LoadError("a transition from any state has no exit time");
    }
    if (transition.from != AnimatorController::kAnyState && read.canTransitionToSelf) {
        throw LoadError("canTransitionToSelf belongs to transitions from any state");
    }
    for (int c = 0; c < read.conditions.Count(); ++c) {
        try {
            transition.conditions.push_back(MakeCondition(read.conditions[c], controller));
        } catch (const LoadError& e) {
            throw LoadError(Element("conditions", c) + ": " + e.what());
        }
    }
    // Any-state transitions were refused an exit time above, so for them this means at least one
    // condition.
    if (transition.conditions.empty() && !transition.hasExitTime) {
        throw LoadError("needs a condition or an exit time (it would fire at once, every frame)");
    }
    return transition;
}

}  // namespace

// A linear search whose result is the index that Condition::parameter stores. Define lets no two
// parameters share a name, so the first match is the only one.
int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Used on a growing list during Define: MakeState searches the states made so far, whereas
// transitions are made once all of them are in.
int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Gives back a complete controller or throws: the half-built object belongs to the unique_ptr, so
// an exception at any step frees it. ReadAssetDefinition is called outside the try block and gets
// the label itself, so its errors are not prefixed again below.
std::unique_ptr<AnimatorController> AnimatorController::Define(const std::string& name,
                                                               const nlohmann::json& definition) {
    const std::string what = "controller " + name;
    const auto read = ReadAssetDefinition<ControllerDefinition>(what, definition);
    auto controller = std::make_unique<AnimatorController>();
    controller->name_ = name;
    try {
        for (int i = 0; i < read.parameters.Count(); ++i) {
            try {
                Parameter parameter = MakeParameter(read.parameters[i]);
                if (controller->FindParameter(parameter.name) >= 0) {
                    throw LoadError("a second parameter named \"" + parameter.name + "\"");
                }
                controller->parameters_.push_back(std::move(parameter));
            } catch (const LoadError& e) {
                throw LoadError(Element("parameters", i) + ": " + e.what());
            }
        }
        // defaultState_ starts at 0, which would refer to nothing if the list were empty.
        if (read.states.Count() == 0) {
            throw LoadError("needs at least one state");
        }
        for (int i = 0; i < read.states.Count(); ++i) {
            try {
                controller->states_.push_back(MakeState(read.states[i], *controller));
            } catch (const LoadError& e) {
                throw LoadError(Element("states", i) + ": " + e.what());
            }
        }
        // Left out, the index stays 0 and the first state in the file is the default.
        if (read.defaultState) {
            controller->defaultState_ = controller->FindState(*read.defaultState);
            if (controller->defaultState_ < 0) {
                throw LoadError("defaultState: no state named \"" + *read.defaultState + "\"");
            }
        }
        for (int i = 0; i < read.transitions.Count(); ++i) {
            const ControllerTransitionDefinition& transition = read.transitions[i];
            try {
                Transition made = MakeTransition(transition, *controller);
                // Taken before the push below, so it is the slot this transition is about to fill.
                const int index = static_cast<int>(controller->transitions_.size());
                // The transition itself is stored once, in transitions_; its source, or the
                // any-state list, gets only the index, in file order. Any-state has to be split
                // off first, because its -1 would become a huge subscript in the cast.
                if (made.from == kAnyState) {
                    controller->anyStateTransitions_.push_back(index);
                } else {
                    controller->states_[static_cast<std::size_t>(made.from)].transitions.push_back(index);
                }
                controller->transitions_.push_back(std::move(made));
            } catch (const LoadError& e) {
                // Uses the names as written in the definition, since a failure in MakeTransition
                // leaves no `made` to ask.
                throw LoadError(Element("transitions", i) + " (" + transition.from + " to " + transition.to +
                                "): " + e.what());
            }
        }
    } catch (const LoadError& e) {
        throw LoadError(what + ": " + e.what());
    }
    return controller;
}

}  // namespace vantage
