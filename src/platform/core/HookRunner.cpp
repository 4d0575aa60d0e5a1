/*
 * Runs each hook inside the fault guard and keeps the flags that say how far a component has come.
 * The flags are set before the hook is called, so a hook that re-enters activation sees the new
 * state, and one that faults still counts as run.
 */
#include "platform/core/HookRunner.h"

#include "platform/core/Engine.h"
#include "platform/core/FaultGuard.h"

namespace vantage {

void HookRunner::Awake(Component& c) {
    c.awoken_ = true;
    FaultGuard::Run(&c, "Awake", [&] { c.Awake(); });
}
// A component that hasn't started yet also wakes the engine's search for due Starts, or its Start
// could be left waiting.
void HookRunner::OnEnable(Component& c) {
    c.live_ = true;
    if (!c.started_) {
        c.GetEngine().WakeStarts();
    }
    FaultGuard::Run(&c, "OnEnable", [&] { c.OnEnable(); });
}
// Already marked not live while its own OnDisable runs.
void HookRunner::OnDisable(Component& c) {
    c.live_ = false;
    FaultGuard::Run(&c, "OnDisable", [&] { c.OnDisable(); });
}
void HookRunner::OnDestroy(Component& c) {
    FaultGuard::Run(&c, "OnDestroy", [&] { c.OnDestroy(); });
}
void HookRunner::Start(Component& c) {
    c.started_ = true;
    FaultGuard::Run(&c, "Start", [&] { c.Start(); });
}
void HookRunner::Update(Component& c) {
    FaultGuard::Run(&c, "Update", [&] { c.Update(); });
}
void HookRunner::LateUpdate(Component& c) {
    FaultGuard::Run(&c, "LateUpdate", [&] { c.LateUpdate(); });
}
void HookRunner::FixedUpdate(Component& c) {
    FaultGuard::Run(&c, "FixedUpdate", [&] { c.FixedUpdate(); });
}
void HookRunner::OnTriggerEnter(Component& c, Collider& other) {
    FaultGuard::Run(&c, "OnTriggerEnter", [&] { c.OnTriggerEnter(other); });
}
void HookRunner::OnCollisionEnter(Component& c, const Collision& collision) {
    FaultGuard::Run(&c, "OnCollisionEnter", [&] { c.OnCollisionEnter(collision); });
}

}  // namespace vantage
