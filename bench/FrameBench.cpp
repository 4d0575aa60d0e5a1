// One engine frame with 1,000 updating components and 1,000 step routines waiting, and its heap allocations.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"
#include "platform/time/Time.h"
#include "support/AllocationCounter.h"

namespace {

using namespace vantage;

// Gives each frame two kinds of work: an Update that turns an angle by the frame's time, and a
// routine that stays suspended. The benchmark makes 1,000 of them, runs ten frames untimed, then
// divides the growth of the allocation count by the iterations.
class Spinner : public Component {
public:
    Routine Wait() {
        for (;;) {
            // At 1/60 s a frame this wait lasts about 216,000 frames, so a shorter run measures
            // routines that are waiting, not resuming.
            co_await Seconds(3600.0f);
        }
    }
    float angle = 0.0f;

protected:
    void Update() override { angle += 90.0f * Time::DeltaTime(); }
};
VANTAGE_COMPONENT(Spinner);

void FrameWithThousandComponentsAndRoutines(benchmark::State& state) {
    Engine engine;
    Scene& scene = engine.Scenes().ActiveScene();
    for (int i = 0; i < 1000; ++i) {
        Spinner& spinner = scene.CreateObject("Spinner").AddComponent<Spinner>();
        spinner.StartRoutine(spinner.Wait());
    }
    for (int i = 0; i < 10; ++i) {
        engine.Frame(1.0f / 60.0f);
    }
    // Read after the ten frames, so what creating and starting the objects allocated stays out of
    // the figure.
    const std::uint64_t before = vantage::bench::AllocationCount();
    for (auto _ : state) {
        engine.Frame(1.0f / 60.0f);
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(vantage::bench::AllocationCount() - before) /
        static_cast<double>(state.iterations());
}
BENCHMARK(FrameWithThousandComponentsAndRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace
