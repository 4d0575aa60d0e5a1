/*
 * Turns a binding's JSON into a writer at load time and calls the bound operation when a control
 * fires. Parse checks the shape, the target and the operation name, then leaves the argument to
 * ParseArg. Both return closures that run later, when a FieldReader is there to find scene
 * objects. The resulting UiBinding keeps the target, name and argument that Invoke uses.
 */
#include "platform/ui/UiBinding.h"

#include "platform/core/ComponentType.h"
#include "platform/core/FaultGuard.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/data/TypeBuilder.h"

namespace vantage {

void UiBinding::Invoke(const Component& control) const {
    const Component* target = target_.Get();
    const std::string what = "operation " + operation_ + " bound to " + control.GetGameObject().Path();
    // The guard is given the target while it exists, otherwise the control, because it needs a
    // live component to run for.
    FaultGuard::Run(target != nullptr ? target : &control, what, [&] {
        // Dereferenced inside the guard, not before it, so that a target that is gone ends the
        // call there.
        Component& callee = *target_;
        if (!callee.CallOperation(operation_, arg_)) {
            Log::Error(callee.Type().Name() + " has no operation " + operation_ + " taking this argument (" +
                       what + ")");
        }
    });
}

namespace {
// The argument's writer: checks the scene file's value against the operation's argument kind.
std::function<OpArg(const FieldReader&)> ParseArg(const Operation& op, const nlohmann::json* arg,
                                                  FieldParser& parser) {
    if (op.arg == ArgKind::None) {
        if (arg != nullptr) {
            throw LoadError("operation " + op.name + " takes no argument");
        }
        return [](const FieldReader&) { return OpArg{}; };
    }
    if (arg == nullptr) {
        throw LoadError("operation " + op.name + " takes a " + ArgKindName(op.arg) + " argument (\"arg\")");
    }
    // The pointer parameter only lets M be deduced: callers pass a typed null and it is never
    // read. The value is parsed right away, so a wrong kind fails at load with the operation's
    // name put before the message.
    auto parse = [&]<class M>(M*) -> std::function<OpArg(const FieldReader&)> {
        FieldWriter<M> write;
        try {
            write = ParseField<M>(*arg, parser);
        } catch (const LoadError& e) {
            throw LoadError("argument of " + op.name + ": " + e.what());
        }
        // The writer is captured by value because this closure outlives the local variable it came
        // from.
        return [write](const FieldReader& reader) {
            M value{};
            write(value, reader);
            return OpArg(std::move(value));
        };
    };
    switch (op.arg) {
        case ArgKind::Bool:
            return parse(static_cast<bool*>(nullptr));
        case ArgKind::Int:
            return parse(static_cast<int*>(nullptr));
        case ArgKind::Float:
            return parse(static_cast<float*>(nullptr));
        case ArgKind::String:
            return parse(static_cast<std::string*>(nullptr));
        case ArgKind::Object:
            return parse(static_cast<Ref<GameObject>*>(nullptr));
        // None has already returned above; the throw below is for kinds without a case here.
        case ArgKind::None:
            break;
    }
    throw LoadError("operation " + op.name + " has an argument kind a binding cannot give");
}
}  // namespace

FieldWriter<UiBinding> FieldCodec<UiBinding>::Parse(const nlohmann::json& v, FieldParser& parser) {
    if (!v.is_object()) {
        FailExpected(Kind(), v);
    }
    // Unknown keys are refused, not skipped, so a misspelt optional key such as "args" is reported
    // at load.
    for (const auto& [key, value] : v.items()) {
        if (key != "target" && key != "operation" && key != "arg") {
            throw LoadError("unknown field " + key + " of UI binding");
        }
    }
    if (!v.contains("target") || !v.contains("operation")) {
        throw LoadError("a UI binding needs a \"target\" and an \"operation\"");
    }
    const ReferencePath target = ParseReference(v["target"]);
    // A path alone is not enough, since the operation is looked up on a component type.
    if (target.component.empty()) {
        throw LoadError("binding target " + target.object + " names no component (\"Path/To/Object#Type\")");
    }
    const nlohmann::json& operation = v["operation"];
    if (!operation.is_string()) {
        FailExpected("operation name", operation);
    }
    parser.CheckObjectPath(target.object);
    const ComponentType& type = parser.ComponentTypeAt(target.object, target.component);
    const Operation* op = type.FindOperation(operation.get<std::string>());
    if (op == nullptr) {
        throw LoadError(type.Name() + " has no operation \"" + operation.get<std::string>() + "\"");
    }
    auto arg = ParseArg(*op, v.contains("arg") ? &v["arg"] : nullptr, parser);
    // The object path, operation name and argument writer are copied, but the type is held by
    // address, so the ComponentType must outlive this writer.
    return [object = target.object, type = &type, name = op->name, arg](UiBinding& binding,
                                                                        const FieldReader& reader) {
        Component* component = reader.ObjectAt(object).FindComponent(*type);
        binding = UiBinding(Ref<Component>(component), name, arg(reader));
    };
}

}  // namespace vantage
