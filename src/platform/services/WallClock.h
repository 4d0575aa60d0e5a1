// The calendar time of the device, in whole seconds since 1970: the machine's clock, or one a test sets.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/Subsystem.h"

namespace vantage {

class Engine;

class WallClock : public Subsystem {
public:
    explicit WallClock(Engine&) {}

    static std::int64_t Now();

    // Holds the clock at `seconds` until it is moved again or handed back to the machine.
    static void Set(std::int64_t seconds);
    // Moves a held clock (the machine's clock, held at its present time first); negative goes back.
    static void Advance(std::int64_t seconds);
    static void UseMachineClock();

private:
    static WallClock& Current();

    std::optional<std::int64_t> held_;
};

}  // namespace vantage
