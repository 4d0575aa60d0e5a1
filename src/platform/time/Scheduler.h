// Runs step routines and delayed calls for the engine, each resumption inside the fault guard.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

namespace vantage {

class Clock;
class Component;
struct Operation;

class Scheduler {
public:
    explicit Scheduler(const Clock& clock);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAllOf(const Component& owner);
    int RunningCount() const;

    void Schedule(Component& target, const Operation& op, double delay, double interval, bool repeating);
    void Cancel(const Component& target, std::string_view operation);
    void CancelAll(const Component& target);
    bool IsScheduled(const Component& target, std::string_view operation) const;

    // The frame's routine phase: routines whose waits are over, then the delayed calls that are due.
    void RunDue();

    // Used by the routine awaiters.
    double GameTime() const;
    double RealTime() const;
    std::uint64_t Frame() const;

private:
    struct Running {
        Routine::Handle handle;
        ObjectId owner;
        RoutineId id = 0;
        bool stopped = false;
        bool inStep = false;  // a routine cannot be destroyed from inside its own step
    };
    struct Delayed {
        ObjectId target;
        const Operation* op = nullptr;
        double due = 0;
        double interval = 0;
        std::uint64_t notBeforeFrame = 0;
        bool repeating = false;
        bool cancelled = false;
    };

    bool IsDue(const Routine::promise_type& p) const;
    // Runs one step; false when the routine is over (finished, faulted or stopped).
    bool Step(std::size_t index);
    void Finish(Running& r);
    void StopEntry(Running& r);
    void Compact();

    const Clock& clock_;
    std::vector<Running> running_;
    std::vector<Delayed> delayed_;
    RoutineId nextId_ = 1;
    int stepDepth_ = 0;
    int runDepth_ = 0;
};

}  // namespace vantage
