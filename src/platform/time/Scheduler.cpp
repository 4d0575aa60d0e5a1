/*
 * Keeps two lists, started routines and delayed calls, and RunDue advances both against the clock.
 * User code run from here may start, stop, schedule or cancel, so entries are marked first and
 * erased by Compact only when no step or run is under way. Owners are held by id and looked up
 * again before each call. A routine's coroutine belongs to its entry from Start until Finish or
 * the destructor destroys it.
 */
#include "platform/time/Scheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/FaultGuard.h"
#include "platform/time/Time.h"

namespace vantage {

namespace {}  // namespace

Scheduler::Scheduler(const Clock& clock) : clock_(clock) {
    running_.reserve(256);
    delayed_.reserve(256);
}

Scheduler::~Scheduler() {
    for (Running& r : running_) {
        if (r.handle) {
            r.handle.destroy();
        }
    }
}

double Scheduler::GameTime() const {
    return clock_.GameTime();
}
double Scheduler::RealTime() const {
    return clock_.RealTime();
}
std::uint64_t Scheduler::Frame() const {
    return clock_.FrameCount();
}

RoutineId Scheduler::Start(Component& owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) {
        return 0;
    }
    // Must be set before the first step, because the awaiters read the clock through it.
    handle.promise().scheduler = this;
    const RoutineId id = nextId_++;
    running_.push_back({handle, owner.Id(), id, false, false});
    owner.scheduled_ = true;
    // The first step runs at once.
    const std::size_t index = running_.size() - 1;
    // The id is returned even if the routine ends in this first step; stopping it later then finds
    // nothing. The index stays valid because Compact erases nothing during a step.
    if (!Step(index)) {
        Finish(running_[index]);
    }
    Compact();
    return id;
}

bool Scheduler::Step(std::size_t index) {
    ++stepDepth_;
    running_[index].inStep = true;
    Routine::Handle handle = running_[index].handle;
    Component* owner = static_cast<Component*>(Object::Find(running_[index].owner));
    FaultGuard::Run(owner, "routine", [&] {
        handle.resume();
        // The promise stores an exception that leaves the coroutine. Rethrowing it here brings it
        // to the guard; the coroutine is then at its final suspend point, so done() below is true
        // and the caller finishes it.
        if (handle.promise().fault) {
            std::exception_ptr fault = std::exchange(handle.promise().fault, nullptr);
            std::rethrow_exception(fault);
        }
    });
    --stepDepth_;
    // The step may have started routines, so the vector may have moved: look the entry up again.
    Running& r = running_[index];
    r.inStep = false;
    return !(handle.done() || r.stopped);
}

void Scheduler::Finish(Running& r) {
    if (r.handle) {
        r.handle.destroy();
        r.handle = {};
    }
    // A finished entry stays in the list with a null handle, so indexes held further up the call
    // chain remain right.
    r.stopped = true;
}

void Scheduler::StopEntry(Running& r) {
    r.stopped = true;
    // Inside its own step the routine is only marked; Step's caller finishes it.
    if (!r.inStep) {
        Finish(r);
    }
}

void Scheduler::Stop(RoutineId id) {
    for (Running& r : running_) {
        if (r.id == id && !r.stopped) {
            StopEntry(r);
        }
    }
}

void Scheduler::StopAllOf(const Component& owner) {
    // Most components never start a routine; their removal costs no scan.
    if (!owner.scheduled_) {
        return;
    }
    for (Running& r : running_) {
        if (r.owner == owner.Id() && !r.stopped) {
            StopEntry(r);
        }
    }
}

int Scheduler::RunningCount() const {
    return static_cast<int>(
        std::count_if(running_.begin(), running_.end(), [](const Running& r) { return !r.stopped; }));
}

bool Scheduler::IsDue(const Routine::promise_type& p) const {
    // Applies to each kind of wait, so even a wait of zero seconds resumes in a later frame. For
    // NextFrame this test is the whole wait.
    if (clock_.FrameCount() < p.notBeforeFrame) {
        return false;
    }
    switch (p.wait) {
        case Routine::WaitKind::Frame:
            return true;
        case Routine::WaitKind::GameTime:
            return clock_.GameTime() + Clock::kWaitTolerance >= p.until;
        case Routine::WaitKind::RealTime:
            return clock_.RealTime() + Clock::kWaitTolerance >= p.until;
    }
    return true;
}

void Scheduler::Schedule(Component& target, const Operation& op, double delay, double interval,
                         bool repeating) {
    // A negative delay counts as zero, and even then the call waits for the next frame. Only the
    // address of op is kept, so the operation must outlive the entry.
    delayed_.push_back({target.Id(), &op, clock_.GameTime() + std::max(0.0, delay), interval,
                        clock_.FrameCount() + 1, repeating, false});
    target.scheduled_ = true;
}

void Scheduler::Cancel(const Component& target, std::string_view operation) {
    for (Delayed& d : delayed_) {
        // Matches by name and marks every such entry, not just the first. Erasing here would shift
        // the list under RunDue.
        if (d.target == target.Id() && d.op->name == operation) {
            d.cancelled = true;
        }
    }
}

void Scheduler::CancelAll(const Component& target) {
    if (!target.scheduled_) {
        return;
    }
    for (Delayed& d : delayed_) {
        if (d.target == target.Id()) {
            d.cancelled = true;
        }
    }
}

bool Scheduler::IsScheduled(const Component& target, std::string_view operation) const {
    return std::any_of(delayed_.begin(), delayed_.end(), [&](const Delayed& d) {
        return !d.cancelled && d.target == target.Id() && d.op->name == operation;
    });
}

void Scheduler::RunDue() {
    ++runDepth_;
    // Routines started during this phase have already run their first step and wait for a later frame.
    for (std::size_t i = 0; i < running_.size(); ++i) {
        // The stopped test comes first because a finished entry has no handle to take a promise
        // from.
        if (running_[i].stopped || !IsDue(running_[i].handle.promise())) {
            continue;
        }
        if (!Step(i)) {
            Finish(running_[i]);
        }
    }
    for (std::size_t i = 0; i < delayed_.size(); ++i) {
        // A copy, since the call below may schedule more and move the vector. Entries added
        // meanwhile are reached by this loop, but their notBeforeFrame holds them back.
        Delayed d = delayed_[i];
        if (d.cancelled || clock_.FrameCount() < d.notBeforeFrame ||
            clock_.GameTime() + Clock::kWaitTolerance < d.due) {
            continue;
        }
        Component* target = static_cast<Component*>(Object::Find(d.target));
        if (target == nullptr) {
            delayed_[i].cancelled = true;
            continue;
        }
        if (d.repeating) {
            // Counted from the old due time, not from now, so lateness does not add up: due at 1.0
            // with interval 0.5 and run at 1.07, the next is due at 1.5. After a long frame,
            // missed calls are made up one per frame.
            delayed_[i].due += d.interval;
            delayed_[i].notBeforeFrame = clock_.FrameCount() + 1;
        } else {
            // Marked before the call, so that the operation sees itself as no longer scheduled and
            // may schedule itself again.
            delayed_[i].cancelled = true;
        }
        const Operation* op = d.op;
        FaultGuard::Run(target, op->name, [&] { op->call(*target, {}); });
    }
    --runDepth_;
    Compact();
}

void Scheduler::Compact() {
    if (runDepth_ > 0 || stepDepth_ > 0) {
        return;
    }
    // The handle test keeps an entry that still owns a coroutine from being erased without
    // destroying it.
    std::erase_if(running_, [](const Running& r) { return r.stopped && !r.handle; });
    std::erase_if(delayed_, [](const Delayed& d) { return d.cancelled; });
}

}  // namespace vantage
