// Calls component hooks for the engine, each inside the fault guard.
#pragma once

#include "platform/core/Component.h"

namespace vantage {

// Gives the engine and game objects one way to call a component's hooks and to read or set its
// private progress flags. Callers decide when a hook is due; nothing here checks for a repeat.
class HookRunner {
public:
    static void Awake(Component& c);
    static void OnEnable(Component& c);
    static void OnDisable(Component& c);
    static void OnDestroy(Component& c);
    static void Start(Component& c);
    static void Update(Component& c);
    static void LateUpdate(Component& c);
    static void FixedUpdate(Component& c);
    static void OnTriggerEnter(Component& c, Collider& other);
    static void OnCollisionEnter(Component& c, const Collision& collision);

    static bool IsAwake(const Component& c) { return c.awoken_; }
    static bool HasStarted(const Component& c) { return c.started_; }
    // Sets the flag without calling Start.
    static void MarkStarted(Component& c) { c.started_ = true; }
    // A number kept on the component for each phase; `phase` must be a valid index, as it isn't
    // checked.
    static int PhaseSlot(const Component& c, int phase) { return c.phaseSlots_[phase]; }
    static void SetPhaseSlot(Component& c, int phase, int slot) { c.phaseSlots_[phase] = slot; }
};

}  // namespace vantage
