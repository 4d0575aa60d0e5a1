#include "platform/time/Routine.h"

#include "platform/time/Scheduler.h"

namespace vantage {

// Every wait lasts at least until the next frame, however short it is.
Routine::promise_type::Awaiter Routine::promise_type::await_transform(Seconds s) {
    wait = WaitKind::GameTime;
    until = scheduler->GameTime() + s.seconds;
    notBeforeFrame = scheduler->Frame() + 1;
    return {*this};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(RealSeconds s) {
    wait = WaitKind::RealTime;
    until = scheduler->RealTime() + s.seconds;
    notBeforeFrame = scheduler->Frame() + 1;
    return {*this};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(NextFrame) {
    wait = WaitKind::Frame;
    notBeforeFrame = scheduler->Frame() + 1;
    return {*this};
}

}  // namespace vantage
