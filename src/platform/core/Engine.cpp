/*
 * Runs the frame: it drives the clock, the subsystems, the component hooks and the scheduler in a
 * fixed order, and carries out destruction near the end. Each phase has a list of component
 * pointers, and each component remembers its slot in it. Leaving a list only empties the slot, so
 * a pass can go on by index while hooks add or remove components; the holes are closed once per
 * frame. Destroy queues an object by id, while DestroyNow runs the hooks and takes the object's
 * whole subtree out at once.
 */
#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/HookRunner.h"
#include "platform/core/Scene.h"

namespace vantage {

namespace {
// The engine built last. Each one remembers its predecessor and puts it back when destroyed, so
// nested engines must go in reverse order of creation.
Engine* current = nullptr;
}  // namespace

Engine::Engine() : previous_(current), scheduler_(clock_), scenes_(*this) {
    for (auto& list : phases_) {
        list.reserve(1024);
    }
    destroys_.reserve(64);
    doomed_.reserve(64);
    current = this;
}

Engine::~Engine() {
    // Scenes are cleared while this engine is still the current one, for code that asks for it on
    // the way. The pool comes second because DestroyNow hands objects to it.
    scenes_.Clear();
    pool_.Clear();
    current = previous_;
}

Engine& Engine::Current() {
    if (current == nullptr) {
        throw SceneFault("no engine is running");
    }
    return *current;
}

Subsystem& Engine::Install(std::type_index type, std::unique_ptr<Subsystem> subsystem) {
    for (auto& [installed, existing] : subsystems_) {
        if (installed == type) {
            // Replacing keeps the place in the running order but destroys the old subsystem, so
            // references to that one end here.
            existing = std::move(subsystem);
            return *existing;
        }
    }
    subsystems_.emplace_back(type, std::move(subsystem));
    return *subsystems_.back().second;
}

// The order matters: Start comes before the first update of a component, and late updates see what
// updates and routines did. Destruction waits until after rendering. Compaction follows
// destruction and scene loading, and it must stay outside the phase passes because it moves slots.
void Engine::Frame(float realDeltaSeconds) {
    clock_.BeginFrame(realDeltaSeconds);
    RunSubsystems(&Subsystem::BeginFrame);
    RunStarts();
    RunFixedSteps();
    RunUpdates();
    scheduler_.RunDue();
    RunLateUpdates();
    RunSubsystems(&Subsystem::Render);
    ProcessDestroys();
    scenes_.ProcessLoads();
    CompactComponents();
    RunSubsystems(&Subsystem::EndFrame);
}

void Engine::Pause() {
    RunSubsystems(&Subsystem::OnPause);
}

void Engine::RunSubsystems(void (Subsystem::*hook)()) {
    // Indexed: a hook may call into game code that makes a subsystem on first use.
    for (std::size_t i = 0; i < subsystems_.size(); ++i) {
        (subsystems_[i].second.get()->*hook)();
    }
}

void Engine::RunStarts() {
    if (!startsDue_) {
        return;
    }
    // Cleared before the pass, so a component added by a Start sets it again and the next frame
    // looks once more.
    startsDue_ = false;
    // Indexed: a Start may make components, which start in this pass too.
    auto& list = phases_[static_cast<int>(FramePhase::Start)];
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (c != nullptr && c->IsActiveAndEnabled() && !HookRunner::HasStarted(*c)) {
            // Leaves the list first, because Start may destroy the component and it must not be
            // touched afterwards. Components that are not active are passed over and keep their
            // slot.
            Delist(FramePhase::Start, *c);
            HookRunner::Start(*c);
        }
    }
}

// Time that does not fill a step is carried over: with a step of 0.02, a delta of 0.05 runs two
// steps and leaves 0.01. The tolerance lets a sum that is a rounding error short still run its
// step, after which the remainder may be slightly negative.
void Engine::RunFixedSteps() {
    fixedAccumulator_ += clock_.DeltaTime();
    while (fixedAccumulator_ + Clock::kWaitTolerance >= Clock::kFixedStep) {
        fixedAccumulator_ -= Clock::kFixedStep;
        clock_.BeginFixedStep();
        RunSubsystems(&Subsystem::BeforeFixedStep);
        RunPhase<&HookRunner::FixedUpdate>(FramePhase::FixedUpdate);
        RunSubsystems(&Subsystem::AfterFixedStep);
        clock_.EndFixedStep();
    }
}

void Engine::RunUpdates() {
    RunPhase<&HookRunner::Update>(FramePhase::Update);
}

void Engine::RunLateUpdates() {
    RunPhase<&HookRunner::LateUpdate>(FramePhase::LateUpdate);
}

// Calls one hook on each live, started component of the phase. The list may grow and move in
// memory during the pass, so it is read by index, up to the count taken at the start.
template <void (*kHook)(Component&)>
void Engine::RunPhase(FramePhase phase) {
    // Components made during this phase wait for the next frame.
    auto& list = phases_[static_cast<int>(phase)];
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (c != nullptr && c->IsActiveAndEnabled() && HookRunner::HasStarted(*c)) {
            kHook(*c);
            // The hook may have destroyed the component; its slot is then empty.
            if (list[i] == c && !c->Type().UsesHook(phase)) {
                // The base hook has just marked the type, so a component without a hook of its own
                // is visited once and then leaves.
                Delist(phase, *c);
            }
        }
    }
}

void Engine::Enlist(FramePhase phase, Component& component) {
    auto& list = phases_[static_cast<int>(phase)];
    HookRunner::SetPhaseSlot(component, static_cast<int>(phase), static_cast<int>(list.size()));
    list.push_back(&component);
}

// Empties the slot without erasing it, so the other components' slots stay right and a running
// pass skips nobody. Slot -1 means not listed, which makes a second call harmless.
void Engine::Delist(FramePhase phase, Component& component) {
    const int index = static_cast<int>(phase);
    const int slot = HookRunner::PhaseSlot(component, index);
    if (slot >= 0) {
        phases_[static_cast<std::size_t>(index)][static_cast<std::size_t>(slot)] = nullptr;
        HookRunner::SetPhaseSlot(component, index, -1);
        phaseHoles_[static_cast<std::size_t>(index)] = true;
    }
}

void Engine::AddComponent(Component& component) {
    // Transforms have no part in the frame's phases, so they are not listed at all.
    if (dynamic_cast<Transform*>(&component) != nullptr) {
        return;
    }
    Enlist(FramePhase::Start, component);
    startsDue_ = true;
    for (FramePhase phase : {FramePhase::FixedUpdate, FramePhase::Update, FramePhase::LateUpdate}) {
        if (component.Type().UsesHook(phase)) {
            Enlist(phase, component);
        }
    }
}

// Removes the raw pointers that the phase lists hold and ends the component's routines and delayed
// calls; this has to happen before the component is freed.
void Engine::RemoveComponent(Component& component) {
    for (int phase = 0; phase < kFramePhaseCount; ++phase) {
        Delist(static_cast<FramePhase>(phase), component);
    }
    scheduler_.StopAllOf(component);
    scheduler_.CancelAll(component);
}

void Engine::CompactComponents() {
    for (int phase = 0; phase < kFramePhaseCount; ++phase) {
        if (!phaseHoles_[static_cast<std::size_t>(phase)]) {
            continue;
        }
        phaseHoles_[static_cast<std::size_t>(phase)] = false;
        auto& list = phases_[static_cast<std::size_t>(phase)];
        std::size_t kept = 0;
        // Moves entries down in place, which works because `kept` never passes the entry being
        // read. From A, null, B the list becomes A, B, and B's slot changes from 2 to 1.
        for (Component* c : list) {
            if (c != nullptr) {
                HookRunner::SetPhaseSlot(*c, phase, static_cast<int>(kept));
                list[kept++] = c;
            }
        }
        list.resize(kept);
    }
}

// Suspensions nest: an inner resume only lowers the count, and the one that brings it to zero
// activates the roots it was given.
void Engine::ResumeActivation(const std::vector<GameObject*>& roots) {
    if (--activationSuspended_ > 0) {
        return;
    }
    // Copied: an Awake may create objects and grow the list it came from.
    const std::vector<GameObject*> list = roots;
    for (GameObject* root : list) {
        Activate(*root);
    }
}

void Engine::ResumeActivation(GameObject& root) {
    if (--activationSuspended_ > 0) {
        return;
    }
    Activate(root);
}

// Goes from parent to children and leaves out the whole subtree of an inactive object. The child
// count is read again each round because syncing may add children.
void Engine::Activate(GameObject& object) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    object.SyncComponents();
    for (int i = 0; i < object.GetTransform().ChildCount(); ++i) {
        Activate(object.GetTransform().GetChild(i).GetGameObject());
    }
}

void Engine::Destroy(GameObject& object, float delay) {
    // Queued by id, not by pointer, since the object may be gone before it is due. A delay of 2 at
    // game time 10 is due at 12; a negative delay counts as none.
    destroys_.push_back({object.Id(), clock_.GameTime() + std::max(0.0f, delay), false});
}

void Engine::Destroy(Component& component) {
    destroys_.push_back({component.Id(), clock_.GameTime(), true});
}

// Works in passes over the whole subtree: collect, disable, run OnDestroy, unlink, free. All hooks
// of the subtree therefore run before any of its objects is freed.
void Engine::DestroyNow(GameObject& object) {
    // A hook may ask again for an object that is already going; the flag ends that call here.
    if (object.destroying_) {
        return;
    }
    // Parents before children; the list is the engine's own, reused, so that steady destruction allocates
    // nothing. A destruction hook may destroy further objects: each call keeps its own slice of the list.
    const std::size_t first = doomed_.size();
    object.destroying_ = true;
    doomed_.push_back(&object);
    // The list grows while it is walked, level by level: R with children A and B, and C under A,
    // gives R, A, B, C.
    for (std::size_t i = first; i < doomed_.size(); ++i) {
        Transform& t = doomed_[i]->GetTransform();
        for (int c = 0; c < t.ChildCount(); ++c) {
            GameObject& child = t.GetChild(c).GetGameObject();
            if (!child.destroying_) {
                child.destroying_ = true;
                doomed_.push_back(&child);
            }
        }
    }
    const std::size_t end = doomed_.size();
    for (std::size_t at = first; at < end; ++at) {
        // Fetched by index each time, because a nested call from a hook may make the vector
        // reallocate. That call cuts the list back to `end` before it returns.
        GameObject* o = doomed_[at];
        for (int i = 1; i < o->ComponentCount(); ++i) {
            Component& c = o->ComponentAt(i);
            scheduler_.StopAllOf(c);
            scheduler_.CancelAll(c);
            if (c.IsActiveAndEnabled()) {
                HookRunner::OnDisable(c);
            }
        }
    }
    for (std::size_t at = first; at < end; ++at) {
        GameObject* o = doomed_[at];
        for (int i = 1; i < o->ComponentCount(); ++i) {
            Component& c = o->ComponentAt(i);
            if (HookRunner::IsAwake(c)) {
                HookRunner::OnDestroy(c);
            }
        }
    }

    Transform& transform = object.GetTransform();
    // Only the top object is unlinked from outside; its descendants keep their links and go with
    // it.
    if (Transform* parent = transform.Parent()) {
        std::erase(parent->children_, &transform);
        transform.parent_ = nullptr;
    } else {
        object.GetScene().RemoveRoot(object);
    }
    // Children go before their parents so that nothing points at a freed transform meanwhile.
    for (std::size_t at = end; at-- > first;) {
        GameObject* o = doomed_[at];
        for (int i = 0; i < o->ComponentCount(); ++i) {
            // Stops routines and delayed calls a second time, since the hooks above may have
            // started new ones.
            RemoveComponent(o->ComponentAt(i));
        }
        // The scene gives up ownership here, and whatever the pool leaves in `freed` is deleted at
        // the end of this round.
        std::unique_ptr<GameObject> freed = o->GetScene().Release(*o);
        pool_.Keep(freed);
    }
    doomed_.resize(first);
}

void Engine::ProcessDestroys() {
    // Indexed: destruction hooks may ask for more destruction, which waits for the next frame.
    const std::size_t count = destroys_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, because a hook may queue more and so move the vector's contents.
        const PendingDestroy entry = destroys_[i];
        if (clock_.GameTime() + Clock::kWaitTolerance < entry.due) {
            continue;
        }
        // Marks the entry as done before any hook runs; the erase below removes exactly the
        // entries with a null id. A target that no longer exists is dropped the same way.
        destroys_[i].object = {};
        Object* target = Object::Find(entry.object);
        if (target == nullptr) {
            continue;
        }
        if (entry.isComponent) {
            DestroyComponentNow(static_cast<Component&>(*target));
        } else {
            DestroyNow(static_cast<GameObject&>(*target));
        }
    }
    std::erase_if(destroys_, [](const PendingDestroy& d) { return d.object.IsNull(); });
}

void Engine::DestroyComponentNow(Component& component) {
    GameObject& owner = component.GetGameObject();
    // An object cannot do without its transform, so destroying that destroys the whole object.
    if (dynamic_cast<Transform*>(&component) != nullptr) {
        DestroyNow(owner);
        return;
    }
    if (component.IsActiveAndEnabled()) {
        HookRunner::OnDisable(component);
    }
    if (HookRunner::IsAwake(component)) {
        HookRunner::OnDestroy(component);
    }
    // Must come before the erase, which frees the component; after that the reference is no longer
    // valid.
    RemoveComponent(component);
    auto& list = owner.components_;
    list.erase(std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; }));
}

}  // namespace vantage
