// A part of the engine with a say in the frame: input, physics, audio, rendering, stored settings.
#pragma once

namespace vantage {

class Subsystem {
public:
    virtual ~Subsystem() = default;

    // Before anything else of the frame.
    virtual void BeginFrame() {}
    // Before the FixedUpdate hooks of one fixed step.
    virtual void BeforeFixedStep() {}
    // After the FixedUpdate hooks of one fixed step: physics steps and reports contacts here.
    virtual void AfterFixedStep() {}
    // After LateUpdate: drawing.
    virtual void Render() {}
    // Last of the frame, after pending destruction and scene loads.
    virtual void EndFrame() {}
    // The application pauses or quits.
    virtual void OnPause() {}
};

}  // namespace vantage
