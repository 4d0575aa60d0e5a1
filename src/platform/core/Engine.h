// The engine: the frame loop, the scenes, the clock, routines, random numbers and the subsystems.
#pragma once

#include <array>
#include <memory>
#include <typeindex>
#include <vector>

#include "platform/core/ComponentType.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Subsystem.h"
#include "platform/time/Random.h"
#include "platform/time/Scheduler.h"
#include "platform/time/Time.h"

namespace vantage {

class Component;
class GameObject;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine whose frame is running (the most recently made one still alive).
    static Engine& Current();

    // One frame: fixed steps as game time asks, Update, routines and delayed calls, LateUpdate,
    // rendering, then pending destruction and scene loads.
    void Frame(float realDeltaSeconds);
    // The application pauses or quits: subsystems save what they hold.
    void Pause();

    Clock& GetClock() { return clock_; }
    Scheduler& GetScheduler() { return scheduler_; }
    SceneManager& Scenes() { return scenes_; }
    RandomSource& GetRandom() { return random_; }

    // The subsystem of type S, made on first use.
    template <class S>
    S& Get() {
        for (auto& [type, subsystem] : subsystems_) {
            if (type == typeid(S)) {
                return static_cast<S&>(*subsystem);
            }
        }
        return static_cast<S&>(Install(typeid(S), std::make_unique<S>(*this)));
    }
    template <class S>
    S* Find() {
        for (auto& [type, subsystem] : subsystems_) {
            if (type == typeid(S)) {
                return static_cast<S*>(subsystem.get());
            }
        }
        return nullptr;
    }
    // Puts in a particular implementation (a recording sink, a silent backend) before first use.
    template <class S>
    S& Install(std::unique_ptr<S> subsystem) {
        return static_cast<S&>(Install(typeid(S), std::move(subsystem)));
    }

    // Destruction takes effect at the end of the frame in which the delay (game time) is over.
    void Destroy(GameObject& object, float delay = 0.0f);
    void Destroy(Component& component);
    // Now, hooks included; for scene replacement and tests.
    void DestroyNow(GameObject& object);

    // While suspended, new and activated objects wait for their Awake and OnEnable until resumed;
    // the loader uses this so that a component's fields are all set before its Awake.
    void SuspendActivation() { ++activationSuspended_; }
    void ResumeActivation(const std::vector<GameObject*>& roots);
    void ResumeActivation(GameObject& root);

    // Template copies kept after destruction for the next copy (Instantiate).
    ObjectPool& Pool() { return pool_; }
    bool ActivationSuspended() const { return activationSuspended_ > 0; }

    // Called by components as they are made and destroyed.
    void AddComponent(Component& component);
    void RemoveComponent(Component& component);
    // Called as a component not yet started turns live: the next frame looks for Starts to run.
    void WakeStarts() { startsDue_ = true; }

private:
    Subsystem& Install(std::type_index type, std::unique_ptr<Subsystem> subsystem);
    void RunSubsystems(void (Subsystem::*hook)());
    void RunStarts();
    void RunFixedSteps();
    void RunUpdates();
    void RunLateUpdates();
    // One hook phase over its list: live, started components, in the order they were made.
    template <void (*kHook)(Component&)>
    void RunPhase(FramePhase phase);
    void Enlist(FramePhase phase, Component& component);
    void Delist(FramePhase phase, Component& component);
    void ProcessDestroys();
    void DestroyComponentNow(Component& component);
    void CompactComponents();
    void Activate(GameObject& object);

    struct PendingDestroy {
        ObjectId object;
        double due;
        bool isComponent;
    };

    Engine* previous_;
    Clock clock_;
    Scheduler scheduler_;
    RandomSource random_;
    std::vector<std::pair<std::type_index, std::unique_ptr<Subsystem>>> subsystems_;
    SceneManager scenes_;
    ObjectPool pool_;
    // Per phase, the components it visits, in the order they were made: Start the ones not yet started, the
    // hook phases the ones whose type may have that hook. Leaving one leaves a null, gone at frame end.
    std::array<std::vector<Component*>, kFramePhaseCount> phases_;
    std::array<bool, kFramePhaseCount> phaseHoles_{};
    std::vector<PendingDestroy> destroys_;
    std::vector<GameObject*> doomed_;  // the subtrees being destroyed, reused
    double fixedAccumulator_ = 0.0;
    int activationSuspended_ = 0;
    // Most components waiting for their Start sit in inactive objects (the missions not in play); the list
    // is looked through only in frames after one was made or turned live.
    bool startsDue_ = false;
};

}  // namespace vantage
