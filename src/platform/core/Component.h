// Base of every component: the hooks the engine calls, routines, delayed calls and named operations.
#pragma once

#include <string_view>

#include "platform/core/OpArg.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

namespace vantage {

class Collider;
class ComponentType;
class Engine;
class GameObject;
class Transform;
struct Collision;

class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *owner_; }
    Transform& GetTransform() const;
    // The engine that runs this component's scene: how a component reaches the engine's subsystems.
    Engine& GetEngine() const;
    const ComponentType& Type() const { return *type_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy, and awake.
    bool IsActiveAndEnabled() const { return live_; }

    template <class T>
    Ref<T> GetComponent() const;

    // Runs the routine's first step at once; later steps run in the frame's routine phase.
    // Refused with a log line when this component's object is not active.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Delayed calls of this component's own named operations (no argument), in game time.
    void Invoke(std::string_view operation, float delay);
    void InvokeRepeating(std::string_view operation, float delay, float interval);
    void CancelInvoke(std::string_view operation);
    void CancelInvoke();
    bool IsInvoking(std::string_view operation) const;

    // Calls a named operation of this component; false when it has none of that name or argument kind.
    bool CallOperation(std::string_view operation, const OpArg& arg = {});

    // Components without fields or operations of their own describe nothing.
    static void Describe(ComponentType&) {}

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base bodies tell the engine that the type has no hook of its own there, so that the frame stops
    // visiting it for that phase; an override never calls them.
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}

private:
    friend class GameObject;
    friend class Engine;
    friend class HookRunner;
    friend class Scheduler;

    GameObject* owner_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;       // OnEnable ran and OnDisable has not yet
    bool scheduled_ = false;  // ever started a routine or had a delayed call
    // Where the engine's list of each frame phase holds it (-1: not there), by `FramePhase`.
    int phaseSlots_[4] = {-1, -1, -1, -1};
};

}  // namespace vantage
