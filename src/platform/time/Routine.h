// A step routine: a coroutine that waits in game time, real time or for the next frame between its steps.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace vantage {

class Scheduler;

// Waits of game time (stretched by the time scale).
struct Seconds {
    explicit Seconds(float s) : seconds(s) {}
    float seconds;
};
// Waits of real time (not stretched by the time scale).
struct RealSeconds {
    explicit RealSeconds(float s) : seconds(s) {}
    float seconds;
};
struct NextFrame {};

class Routine {
public:
    enum class WaitKind { Frame, GameTime, RealTime };

    struct promise_type {
        Scheduler* scheduler = nullptr;
        WaitKind wait = WaitKind::Frame;
        double until = 0;
        std::uint64_t notBeforeFrame = 0;
        std::exception_ptr fault;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        // The first step runs when the routine is started, under the engine's guard.
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { fault = std::current_exception(); }

        struct Awaiter {
            promise_type& promise;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(Seconds s);
        Awaiter await_transform(RealSeconds s);
        Awaiter await_transform(NextFrame);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Hands the coroutine over to the scheduler that runs it.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }

    Handle handle_;
};

// Identifies a started routine so that it can be stopped; 0 is no routine.
using RoutineId = std::uint64_t;

}  // namespace vantage
