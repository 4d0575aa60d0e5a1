// One fixed physics step of a busy scene: 2,000 colliders standing still, 40 bodies at rest on the floor,
// triggers, and colliders moved through their transforms every frame; with the heap allocations per step.
// Beside it, in the same run and on the same world, Bullet's own stepSimulation alone: the floor that our
// layer (syncing transforms, writing poses back, contact hooks, the frame's phases) is compared with.
#include <chrono>
#include <random>
#include <vector>

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/AllocationCounter.h"

using namespace vantage;

namespace {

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

    void RawStep() { engine_.Get<PhysicsWorld>().BulletWorld().stepSimulation(Clock::kFixedStep, 0); }

private:
    Engine engine_;
    std::vector<GameObject*> walkers_;
    int frame_ = 0;
};

// One scene for both benchmarks: one engine at a time.
BusyScene& SharedScene() {
    static BusyScene scene;
    return scene;
}

void BM_PhysicsStep(benchmark::State& state) {
    BusyScene& scene = SharedScene();
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        scene.Frame();
    }
    state.counters["allocs_per_step"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

// Our step and Bullet's alone, taken in turns so that both see the same load on a shared machine.
void BM_PhysicsStepAgainstRawBullet(benchmark::State& state) {
    BusyScene& scene = SharedScene();
    using Clock = std::chrono::steady_clock;
    double ours = 0.0;
    double raw = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        scene.Frame();
        const auto middle = Clock::now();
        scene.RawStep();
        const auto end = Clock::now();
        ours += std::chrono::duration<double, std::micro>(middle - start).count();
        raw += std::chrono::duration<double, std::micro>(end - middle).count();
    }
    const auto steps = static_cast<double>(state.iterations());
    state.counters["ours_us"] = ours / steps;
    state.counters["raw_us"] = raw / steps;
    state.counters["ratio"] = ours / raw;
}
BENCHMARK(BM_PhysicsStepAgainstRawBullet)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
