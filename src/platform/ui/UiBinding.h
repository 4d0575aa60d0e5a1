// A control's call into the game: a named operation of a component in the scene, with its one argument.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Component.h"
#include "platform/core/OpArg.h"
#include "platform/core/Ref.h"
#include "platform/data/FieldTypes.h"

namespace vantage {

// In scene files: {"target": "Path/To/Object#ComponentType", "operation": "OnClickShop", "arg": true}, "arg"
// given exactly when the operation takes one, of its kind (an object argument is a path). Checked at load.
class UiBinding {
public:
    UiBinding() = default;
    UiBinding(Ref<Component> target, std::string operation, OpArg arg = {})
        : target_(target), operation_(std::move(operation)), arg_(std::move(arg)) {}

    Ref<Component> Target() const { return target_; }
    const std::string& Operation() const { return operation_; }
    const OpArg& Arg() const { return arg_; }

    // Calls the operation inside the fault guard; `control` is the button, slider or trigger that calls.
    // A target that is gone ends the call with the guard's log line.
    void Invoke(const Component& control) const;

private:
    Ref<Component> target_;
    std::string operation_;
    OpArg arg_;
};

template <>
struct FieldCodec<UiBinding> {
    static std::string Kind() {
        return "UI binding ({\"target\": \"Path#Type\", \"operation\": \"Name\", \"arg\": ...})";
    }
    static FieldWriter<UiBinding> Parse(const nlohmann::json& v, FieldParser& parser);
};

}  // namespace vantage
