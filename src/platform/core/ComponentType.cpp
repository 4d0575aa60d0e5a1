/*
 * Stores what is known about one component type and answers lookups by name. Fields and operations
 * are added one at a time and found by a linear search for the exact name. The lookups return
 * pointers into the vectors, which adding another entry may invalidate, so a type should be fully
 * described before such pointers are kept.
 */
#include "platform/core/ComponentType.h"

#include <cassert>

#include "platform/core/Component.h"
#include "platform/core/SceneFault.h"

namespace vantage {

const char* ArgKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None:
            return "none";
        case ArgKind::Bool:
            return "bool";
        case ArgKind::Int:
            return "int";
        case ArgKind::Float:
            return "float";
        case ArgKind::String:
            return "string";
        case ArgKind::Object:
            return "object";
    }
    // Reached only by a value that is none of the enumerators.
    return "?";
}

ComponentType::ComponentType(std::string name, std::type_index type, Factory factory, Renewer renew)
    : name_(std::move(name)), type_(type), factory_(std::move(factory)), renew_(renew) {}

ComponentType::~ComponentType() = default;

// Built on first request and then kept. The separate flag is needed because null is a valid result
// for an abstract type, and the factory should not be asked again each time. It is set before the
// factory runs, so a nested request gets null instead of recursing.
const Component* ComponentType::Prototype() const {
    if (!prototypeMade_) {
        prototypeMade_ = true;
        prototype_ = factory_();
    }
    return prototype_.get();
}

const FieldInfo* ComponentType::FindField(std::string_view name) const {
    for (const FieldInfo& f : fields_) {
        if (f.name == name) {
            return &f;
        }
    }
    return nullptr;
}

const Operation* ComponentType::FindOperation(std::string_view name) const {
    for (const Operation& op : operations_) {
        if (op.name == name) {
            return &op;
        }
    }
    return nullptr;
}

void ComponentType::AddField(FieldInfo field) {
    assert(FindField(field.name) == nullptr && "a field is declared once");
    fields_.push_back(std::move(field));
}

// Unlike a lookup, a repeated name is an error here and leaves the list as it was.
void ComponentType::AddOperation(Operation op) {
    // A second one of the name would never be called: the first found answers every call.
    if (FindOperation(op.name) != nullptr) {
        throw SceneFault("component type " + name_ + " declares its operation " + op.name + " twice");
    }
    operations_.push_back(std::move(op));
}

}  // namespace vantage
