// The engine's one catch: a scene fault in game code ends that call with one log line and the game goes on.
#pragma once

#include <stdexcept>
#include <string_view>

#include "platform/core/SceneFault.h"

namespace vantage {

class Component;

class FaultGuard {
public:
    // Runs `call`; a SceneFault or an index out of range ends it and is logged, naming the object,
    // the component and the cause, and the scene-set field whose reference or list faulted when it is one.
    // Returns false when the call faulted.
    template <class F>
    static bool Run(const Component* component, std::string_view what, F&& call) {
        try {
            call();
            return true;
        } catch (const SceneFault& fault) {
            Report(component, what, fault.what(), fault.Where());
        } catch (const std::out_of_range& fault) {
            Report(component, what, fault.what());
        }
        return false;
    }

    // `where`: the faulting reference or list, looked up among the fields of the component, then of every
    // component in its scene (a call often reads another component's field, the game manager's above all).
    static void Report(const Component* component, std::string_view what, std::string_view cause,
                       const void* where = nullptr);
};

}  // namespace vantage
