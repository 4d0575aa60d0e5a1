/*
 * Carries out what a component asks of the engine, mostly by passing it on. Routines and delayed
 * calls go to the scheduler, reached through the owner's scene, so a component needs its owner and
 * type set before these methods are used. Named operations are looked up in the component's type,
 * both for direct calls and for delayed ones. The base frame hooks do no work but report
 * themselves as unused.
 */
#include "platform/core/Component.h"

#include <string>

#include "platform/core/ComponentType.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/HookRunner.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace vantage {

Component::~Component() = default;

// Runs when the class has no Update of its own. The mark sits on the shared type: Engine::RunPhase
// then drops this component from the phase's list, and components of the type added later are not
// listed for it.
void Component::Update() {
    type_->MarkHookUnused(FramePhase::Update);
}
void Component::LateUpdate() {
    type_->MarkHookUnused(FramePhase::LateUpdate);
}
void Component::FixedUpdate() {
    type_->MarkHookUnused(FramePhase::FixedUpdate);
}

Transform& Component::GetTransform() const {
    return owner_->GetTransform();
}

Engine& Component::GetEngine() const {
    return owner_->GetScene().GetEngine();
}

void Component::SetEnabled(bool enabled) {
    // Setting the same value again stops here and does not sync the owner's components.
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    owner_->SyncComponents();
}

RoutineId Component::StartRoutine(Routine routine) {
    // Id 0 tells the caller that nothing was started, and the routine is dropped without running a
    // step.
    if (!owner_->ActiveInHierarchy()) {
        Log::Warning("routine not started: " + owner_->Path() + " is inactive");
        return 0;
    }
    return GetEngine().GetScheduler().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    GetEngine().GetScheduler().Stop(id);
}
void Component::StopAllRoutines() {
    GetEngine().GetScheduler().StopAllOf(*this);
}

void Component::Invoke(std::string_view operation, float delay) {
    // A negative interval stands for a single call.
    InvokeRepeating(operation, delay, -1.0f);
}

void Component::InvokeRepeating(std::string_view operation, float delay, float interval) {
    const Operation* op = type_->FindOperation(operation);
    // A delayed call has no argument to pass on, so an operation that takes one is refused here
    // and not when the call is due.
    if (op == nullptr || op->arg != ArgKind::None) {
        Log::Error("delayed call refused: " + type_->Name() + " has no operation " + std::string(operation) +
                   " without argument");
        return;
    }
    const bool repeating = interval >= 0.0f;
    // Just zero is caught here: -1 is a single call, 0.5 repeats every half second, and 0 would be
    // due again at once.
    if (repeating && interval <= 0.0f) {
        Log::Error("delayed call refused: " + std::string(operation) + " repeats with no interval");
        return;
    }
    GetEngine().GetScheduler().Schedule(*this, *op, delay, interval, repeating);
}

void Component::CancelInvoke(std::string_view operation) {
    GetEngine().GetScheduler().Cancel(*this, operation);
}
void Component::CancelInvoke() {
    GetEngine().GetScheduler().CancelAll(*this);
}
bool Component::IsInvoking(std::string_view operation) const {
    return GetEngine().GetScheduler().IsScheduled(*this, operation);
}

namespace {
// Kinds must match exactly, except that an int also fits a Float operation, so its call has to
// accept both. A float does not fit an Int operation.
bool ArgFits(ArgKind kind, const OpArg& arg) {
    switch (kind) {
        case ArgKind::None:
            return std::holds_alternative<std::monostate>(arg);
        case ArgKind::Bool:
            return std::holds_alternative<bool>(arg);
        case ArgKind::Int:
            return std::holds_alternative<int>(arg);
        case ArgKind::Float:
            return std::holds_alternative<float>(arg) || std::holds_alternative<int>(arg);
        case ArgKind::String:
            return std::holds_alternative<std::string>(arg);
        case ArgKind::Object:
            return std::holds_alternative<Ref<GameObject>>(arg);
    }
    return false;
}
}  // namespace

// The argument is checked before the call, so an operation runs only with a kind it declared; on
// false nothing has run.
bool Component::CallOperation(std::string_view operation, const OpArg& arg) {
    const Operation* op = type_->FindOperation(operation);
    if (op == nullptr || !ArgFits(op->arg, arg)) {
        return false;
    }
    op->call(*this, arg);
    return true;
}

}  // namespace vantage
