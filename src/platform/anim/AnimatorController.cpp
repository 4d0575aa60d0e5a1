#include "platform/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/data/DefinitionReader.h"
#include "platform/data/TypeBuilder.h"

namespace vantage {

namespace {

using ParameterType = AnimatorController::ParameterType;
using ConditionMode = AnimatorController::ConditionMode;

template <class E>
E ReadEnum(const DefinitionReader& reader, std::string_view key) {
    const nlohmann::json& value = reader.Require(key);
    if (value.is_string()) {
        for (const auto& [name, item] : EnumNames<E>::kTable) {
            if (value.get<std::string>() == name) {
                return item;
            }
        }
    }
    reader.Fail(std::string(key) + ": expected " + FieldCodec<E>::Kind() + ", got " + JsonTypeName(value));
}

template <class E>
const char* EnumName(E value) {
    for (const auto& [name, item] : EnumNames<E>::kTable) {
        if (item == value) {
            return name;
        }
    }
    return "?";
}

int ReadInt(const DefinitionReader& reader, std::string_view key, const nlohmann::json& value) {
    if (!value.is_number_integer() ||
        (value.is_number_unsigned() && value.get<unsigned long long>() > std::numeric_limits<int>::max()) ||
        (!value.is_number_unsigned() && (value.get<long long>() < std::numeric_limits<int>::min() ||
                                         value.get<long long>() > std::numeric_limits<int>::max()))) {
        reader.Fail(std::string(key) + ": expected int, got " + JsonTypeName(value));
    }
    return static_cast<int>(value.get<long long>());
}

float ReadNonNegative(const DefinitionReader& reader, std::string_view key, float fallback) {
    const float value = reader.Float(key, fallback);
    if (value < 0.0f) {
        reader.Fail(std::string(key) + " must not be negative, got " + std::to_string(value));
    }
    return value;
}

AnimatorController::Parameter ReadParameter(const DefinitionReader& reader) {
    AnimatorController::Parameter parameter;
    parameter.name = reader.String("name");
    parameter.type = ReadEnum<ParameterType>(reader, "type");
    const nlohmann::json* value = reader.Find("default");
    if (value == nullptr) {
        return parameter;
    }
    switch (parameter.type) {
        case ParameterType::Bool:
            parameter.defaultValue = reader.Bool("default", false) ? 1.0 : 0.0;
            break;
        case ParameterType::Int:
            parameter.defaultValue = ReadInt(reader, "default", *value);
            break;
        case ParameterType::Float:
            parameter.defaultValue = reader.Float("default", 0.0f);
            break;
        case ParameterType::Trigger:
            reader.Fail("a trigger has no default (it starts unset)");
    }
    return parameter;
}

AnimatorController::ClipEvent ReadEvent(const DefinitionReader& reader, float length) {
    AnimatorController::ClipEvent event;
    event.time = reader.Float("time", 0.0f);
    if (event.time < 0.0f || event.time > length) {
        reader.Fail("time " + std::to_string(event.time) + " is outside the clip (0 to " +
                    std::to_string(length) + " s)");
    }
    event.operation = reader.String("operation");
    if (const nlohmann::json* argument = reader.Find("argument")) {
        if (argument->is_string()) {
            event.argument = argument->get<std::string>();
        } else if (argument->is_number_integer()) {
            event.argument = ReadInt(reader, "argument", *argument);
        } else if (argument->is_number_float()) {
            event.argument = reader.Float("argument", 0.0f);
        } else {
            reader.Fail("argument: expected a string, int or float, got " + JsonTypeName(*argument));
        }
    }
    return event;
}

AnimatorController::Clip ReadClip(const DefinitionReader& reader, const std::string& fallbackName) {
    AnimatorController::Clip clip;
    clip.name = reader.String("name", fallbackName);
    clip.length = reader.Float("length", 1.0f);
    if (clip.length < AnimatorController::kMinClipLength) {
        reader.Fail("length must be at least " + std::to_string(AnimatorController::kMinClipLength) +
                    " s, got " + std::to_string(clip.length));
    }
    clip.loop = reader.Bool("loop", false);
    const nlohmann::json& events = reader.Array("events");
    for (std::size_t i = 0; i < events.size(); ++i) {
        const DefinitionReader eventReader(reader.What() + ": event " + std::to_string(i), events[i],
                                           {"time", "operation", "argument"});
        clip.events.push_back(ReadEvent(eventReader, clip.length));
    }
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    return clip;
}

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

bool ModeTakesValue(ConditionMode mode) {
    return mode == ConditionMode::Equals || mode == ConditionMode::NotEqual ||
           mode == ConditionMode::Greater || mode == ConditionMode::Less;
}

}  // namespace

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::unique_ptr<AnimatorController> AnimatorController::Define(const std::string& name,
                                                               const nlohmann::json& definition) {
    const DefinitionReader reader("controller " + name, definition,
                                  {"parameters", "states", "defaultState", "transitions"});
    auto controller = std::make_unique<AnimatorController>();
    controller->name_ = name;

    const nlohmann::json& parameters = reader.Array("parameters");
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const DefinitionReader item(reader.What() + ": parameter " + std::to_string(i), parameters[i],
                                    {"name", "type", "default"});
        Parameter parameter = ReadParameter(item);
        if (controller->FindParameter(parameter.name) >= 0) {
            item.Fail("a second parameter named \"" + parameter.name + "\"");
        }
        controller->parameters_.push_back(std::move(parameter));
    }

    const nlohmann::json& states = reader.Array("states");
    if (states.empty()) {
        reader.Fail("needs at least one state");
    }
    for (std::size_t i = 0; i < states.size(); ++i) {
        const DefinitionReader item(reader.What() + ": state " + std::to_string(i), states[i],
                                    {"name", "clip", "speed"});
        State state;
        state.name = item.String("name");
        if (state.name == "*") {
            item.Fail("\"*\" stands for any state and cannot name one");
        }
        if (controller->FindState(state.name) >= 0) {
            item.Fail("a second state named \"" + state.name + "\"");
        }
        state.speed = ReadNonNegative(item, "speed", 1.0f);
        if (const nlohmann::json* clip = item.Find("clip")) {
            const DefinitionReader clipReader(reader.What() + ": state " + state.name + ": clip", *clip,
                                              {"name", "length", "loop", "events"});
            state.clip = ReadClip(clipReader, state.name);
        } else {
            state.clip.name = state.name;
        }
        controller->states_.push_back(std::move(state));
    }

    if (reader.Has("defaultState")) {
        controller->defaultState_ = controller->FindState(reader.String("defaultState"));
        if (controller->defaultState_ < 0) {
            reader.Fail("defaultState: no state named \"" + reader.String("defaultState") + "\"");
        }
    }

    const nlohmann::json& transitions = reader.Array("transitions");
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        const DefinitionReader first(
            reader.What() + ": transition " + std::to_string(i), transitions[i],
            {"from", "to", "conditions", "exitTime", "duration", "canTransitionToSelf"});
        const std::string fromName = first.String("from");
        const std::string toName = first.String("to");
        const DefinitionReader item(
            first.What() + " (" + fromName + " to " + toName + ")", transitions[i],
            {"from", "to", "conditions", "exitTime", "duration", "canTransitionToSelf"});
        Transition transition;
        transition.from = fromName == "*" ? kAnyState : controller->FindState(fromName);
        if (fromName != "*" && transition.from < 0) {
            item.Fail("from: no state named \"" + fromName + "\"");
        }
        transition.to = controller->FindState(toName);
        if (transition.to < 0) {
            item.Fail("to: no state named \"" + toName + "\"");
        }
        transition.hasExitTime = item.Has("exitTime");
        transition.exitTime = ReadNonNegative(item, "exitTime", 0.0f);
        transition.duration = ReadNonNegative(item, "duration", 0.0f);
        transition.canTransitionToSelf = item.Bool("canTransitionToSelf", false);
        if (transition.from == kAnyState && transition.hasExitTime) {
            item.Fail("a transition from any state has no exit time");
        }
        if (transition.from != kAnyState && item.Has("canTransitionToSelf")) {
            item.Fail("canTransitionToSelf belongs to transitions from any state");
        }

        const nlohmann::json& conditions = item.Array("conditions");
        for (std::size_t c = 0; c < conditions.size(); ++c) {
            const DefinitionReader conditionReader(item.What() + ": condition " + std::to_string(c),
                                                   conditions[c], {"parameter", "mode", "value"});
            Condition condition;
            const std::string parameterName = conditionReader.String("parameter");
            condition.parameter = controller->FindParameter(parameterName);
            if (condition.parameter < 0) {
                conditionReader.Fail("no parameter named \"" + parameterName + "\"");
            }
            const ParameterType type =
                controller->parameters_[static_cast<std::size_t>(condition.parameter)].type;
            condition.mode = ReadEnum<ConditionMode>(conditionReader, "mode");
            if (!ModeFits(type, condition.mode)) {
                conditionReader.Fail(std::string("mode \"") + EnumName(condition.mode) +
                                     "\" does not fit the " + EnumName(type) + " parameter \"" +
                                     parameterName + "\"");
            }
            if (ModeTakesValue(condition.mode)) {
                const nlohmann::json& value = conditionReader.Require("value");
                condition.threshold = type == ParameterType::Int ? ReadInt(conditionReader, "value", value)
                                                                 : conditionReader.Float("value", 0.0f);
            } else if (conditionReader.Has("value")) {
                conditionReader.Fail(std::string("mode \"") + EnumName(condition.mode) + "\" takes no value");
            }
            transition.conditions.push_back(condition);
        }
        if (transition.conditions.empty() && !transition.hasExitTime) {
            item.Fail("needs a condition or an exit time (it would fire at once, every frame)");
        }

        const int index = static_cast<int>(controller->transitions_.size());
        if (transition.from == kAnyState) {
            controller->anyStateTransitions_.push_back(index);
        } else {
            controller->states_[static_cast<std::size_t>(transition.from)].transitions.push_back(index);
        }
        controller->transitions_.push_back(std::move(transition));
    }
    return controller;
}

}  // namespace vantage
