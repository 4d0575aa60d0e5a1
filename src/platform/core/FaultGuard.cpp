/*
 * Turns a caught fault into one error line that names the object, component, hook and cause, and
 * where possible the scene-set field involved. Report builds the line and NameField adds the field
 * by matching the faulting address against field locations, first in the component itself, then
 * across its scene. This search runs only once a fault is reported, so calls that succeed don't
 * pay for it.
 */
#include "platform/core/FaultGuard.h"

#include <string>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace vantage {

namespace {

// "Targets[2]" when `where` lies in a scene-set field of the component, else empty.
std::string FieldHolding(const Component& component, const void* where) {
    // Casting to void gives the address of the complete object, whichever base the reference came
    // through, and the locators work from that address.
    const void* target = dynamic_cast<const void*>(&component);
    for (const FieldInfo& field : component.Type().Fields()) {
        std::string rest;
        if (field.locate && field.locate(target, where, rest)) {
            return field.name + rest;
        }
    }
    return {};
}

// Depth first: this object's own components, then each child's subtree. On success `field` holds
// the name for the returned owner; otherwise it is left empty.
const Component* OwnerIn(const GameObject& object, const void* where, std::string& field) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        field = FieldHolding(object.ComponentAt(i), where);
        if (!field.empty()) {
            return &object.ComponentAt(i);
        }
    }
    const Transform& transform = object.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        if (const Component* owner = OwnerIn(transform.GetChild(i).GetGameObject(), where, field)) {
            return owner;
        }
    }
    return nullptr;
}

// " in field Targets[2]", or " in field Player of GameManager (MyGameManager)" for another component's.
std::string NameField(const Component* component, const void* where) {
    // An out-of-range exception carries no address, so such a report ends after the cause.
    if (component == nullptr || where == nullptr) {
        return {};
    }
    std::string field = FieldHolding(*component, where);
    if (!field.empty()) {
        return " in field " + field;
    }
    // Not the component's own field, so every root of its scene is searched, inactive objects
    // included.
    for (const GameObject* root : component->GetGameObject().GetScene().Roots()) {
        if (const Component* owner = OwnerIn(*root, where, field)) {
            return " in field " + field + " of " + owner->GetGameObject().Path() + " (" +
                   owner->Type().Name() + ")";
        }
    }
    return {};
}

}  // namespace

void FaultGuard::Report(const Component* component, std::string_view what, std::string_view cause,
                        const void* where) {
    // With a component the line reads like "fault in Level/Door (Door) Update: cause"; without one
    // it is "fault in Update: cause".
    std::string line = "fault in ";
    if (component != nullptr) {
        line += component->GetGameObject().Path();
        line += " (";
        line += component->Type().Name();
        line += ") ";
    }
    line += what;
    line += ": ";
    line += cause;
    line += NameField(component, where);
    Log::Error(line);
}

}  // namespace vantage
