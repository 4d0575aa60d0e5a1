// A component type's description: its name, how to make one, its scene-set fields and its named operations.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Component.h"
#include "platform/core/OpArg.h"

namespace vantage {

class Component;
class GameObject;
class FieldReader;

// Writes one parsed field value into a freshly built component; references are looked up in the reader.
using FieldWrite = std::function<void(void* target, const FieldReader& reader)>;

// A scene-set field of a component type or a record, made from its member pointer by the type's builder.
struct FieldInfo {
    std::string name;
    std::string kind;  // what the scene file must give, for error messages: "int", "list of object", ...
    // Checks a scene-file value and turns it into a write; throws LoadError when it does not fit.
    std::function<FieldWrite(const nlohmann::json& value, class FieldParser& parser)> parse;
    // Only when a fault is reported: whether `address` (a faulting reference or list) lies in this field
    // of `target` (the most-derived object); appends the rest of its path ("[2]", ".Enemies[0]") if so.
    std::function<bool(const void* target, const void* address, std::string& path)> locate;
    // Lists only: keeps the room of this field of `target` aside (`keep`), or gives it back emptied, so that
    // a component made afresh in the same place (a pooled copy) fills its list without allocating.
    std::function<void(void* target, bool keep)> keepRoom;
};

struct Operation {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const OpArg&)> call;
};

// The frame's phases that visit components, each with a list of its own in the engine.
enum class FramePhase { Start, FixedUpdate, Update, LateUpdate };
inline constexpr int kFramePhaseCount = 4;

class ComponentType {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    // Turns a component of this type back into a freshly made one in the same place (a new id, every member
    // as its constructor leaves it); the engine puts back what it owns (object, type).
    using Renewer = void (*)(Component&);

    ComponentType(std::string name, std::type_index type, Factory factory, Renewer renew = nullptr);
    ~ComponentType();

    const std::string& Name() const { return name_; }
    std::type_index CppType() const { return type_; }
    std::unique_ptr<Component> Create() const { return factory_(); }
    // Null for abstract types.
    void Renew(Component& component) const { renew_(component); }
    // One instance kept for questions about the type (is it derived from X?); null for abstract types.
    const Component* Prototype() const;

    const std::vector<FieldInfo>& Fields() const { return fields_; }
    const FieldInfo* FindField(std::string_view name) const;
    const std::vector<Operation>& Operations() const { return operations_; }
    const Operation* FindOperation(std::string_view name) const;

    void AddField(FieldInfo field);
    // A SceneFault naming the type and the operation when it has one of that name already.
    void AddOperation(Operation op);

    // False once a component of this type ran the base's empty hook of that phase: the class has none.
    bool UsesHook(FramePhase phase) const { return (unusedHooks_ & (1u << static_cast<int>(phase))) == 0; }
    void MarkHookUnused(FramePhase phase) const { unusedHooks_ |= 1u << static_cast<int>(phase); }

private:
    std::string name_;
    std::type_index type_;
    Factory factory_;
    Renewer renew_;
    std::vector<FieldInfo> fields_;
    std::vector<Operation> operations_;
    mutable std::unique_ptr<Component> prototype_;
    mutable bool prototypeMade_ = false;
    mutable unsigned unusedHooks_ = 0;
};

}  // namespace vantage
