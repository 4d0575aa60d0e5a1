// One fixed physics step of a busy scene: 2,000 colliders standing still, 40 bodies at rest on the floor,
// triggers, and colliders moved through their transforms every frame; with the heap allocations per step.
#include <atomic>
#include <cstdlib>
#include <random>
#include <vector>

#include <LinearMath/btAlignedAllocator.h>
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/AllocationCounter.h"

using namespace vantage;

namespace {

// Bullet allocates through its own hook, not operator new; it is counted here, set before any Bullet object.
std::atomic<std::uint64_t> bulletAllocations{0};
void* CountBulletAllocation(std::size_t size) {
    bulletAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}
[[maybe_unused]] const bool bulletCounted = [] {
    btAlignedAllocSetCustom(CountBulletAllocation, std::free);
    return true;
}();

std::uint64_t Allocations() {
    return bench::AllocationCount() + bulletAllocations.load();
}

class BusyScene {
public:
    BusyScene() {
        std::mt19937 random(7);
        std::uniform_real_distribution<float> across(-150.0f, 150.0f), up(0.0f, 20.0f), size(0.5f, 4.0f);
        Scene& scene = engine_.Scenes().ActiveScene();
        for (int i = 0; i < 2000; ++i) {
            GameObject& prop = scene.CreateObject("Prop");
            prop.GetTransform().SetPosition({across(random), up(random) + 30.0f, across(random)});
            prop.AddComponent<BoxCollider>().SetSize({size(random), size(random), size(random)});
        }
        GameObject& floor = scene.CreateObject("Floor");
        floor.GetTransform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().SetSize({400, 1, 400});
        for (int i = 0; i < 40; ++i) {
            GameObject& part = scene.CreateObject("Part");
            part.GetTransform().SetPosition(
                {static_cast<float>(i % 8) * 2.0f, 1.0f, static_cast<float>(i / 8) * 2.0f});
            part.AddComponent<BoxCollider>();
            part.AddComponent<Rigidbody>();
        }
        for (int i = 0; i < 10; ++i) {
            GameObject& volume = scene.CreateObject("Volume");
            volume.GetTransform().SetPosition({static_cast<float>(i) * 10.0f, 1.0f, 20.0f});
            volume.AddComponent<BoxCollider>().SetTrigger(true);
            GameObject& walker = scene.CreateObject("Walker");
            walker.AddComponent<SphereCollider>();
            walkers_.push_back(&walker);
        }
        // Long enough for the parts to settle and the walkers to cross their volumes a few times.
        for (int i = 0; i < 300; ++i) {
            Frame();
        }
    }

    void Frame() {
        ++frame_;
        for (std::size_t i = 0; i < walkers_.size(); ++i) {
            const float x = static_cast<float>(i) * 10.0f + static_cast<float>(frame_ % 100) * 0.04f - 2.0f;
            walkers_[i]->GetTransform().SetPosition({x, 1.0f, 20.0f});
        }
        engine_.Frame(Clock::kFixedStep);
    }

private:
    Engine engine_;
    std::vector<GameObject*> walkers_;
    int frame_ = 0;
};

void BM_PhysicsStep(benchmark::State& state) {
    static BusyScene scene;
    const std::uint64_t before = Allocations();
    for (auto _ : state) {
        scene.Frame();
    }
    state.counters["allocs_per_step"] =
        static_cast<double>(Allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
