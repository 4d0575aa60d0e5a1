// Vehicles and their wrecks: 20 vehicles driving their loops, then 10 of them blown up within one second,
// which sets 200 loose parts falling onto the street. Reports the simulation of a frame (everything but
// drawing, on the main thread) and the heap allocations of frames once the parts lie still.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "shooting/ObjectMoverAI.h"
#include "support/AllocationCounter.h"

using namespace vantage;

namespace {

// Bullet's allocations are among those counted: its allocator takes what it lacks from the heap.
std::uint64_t Allocations() {
    return bench::AllocationCount();
}

constexpr int kVehicles = 20;
constexpr int kPartsPerVehicle = 20;
constexpr int kExplosions = 10;
constexpr float kFrame = 1.0f / 60.0f;

class Street {
public:
    Street() {
        Scene& scene = engine_.Scenes().ActiveScene();
        GameObject& floor = scene.CreateObject("Street");
        floor.GetTransform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().SetSize({400, 1, 400});
        for (int v = 0; v < kVehicles; ++v) {
            movers_.push_back(&AddVehicle(scene, v));
        }
        for (int i = 0; i < 60; ++i) {
            Frame();
        }
    }

    void Frame() { engine_.Frame(kFrame); }
    ObjectMoverAI& Vehicle(int v) { return *movers_[static_cast<std::size_t>(v)]; }

    // The fastest loose part of the exploded vehicles, in units per second.
    float FastestPart() {
        float fastest = 0.0f;
        for (int v = 0; v < kExplosions; ++v) {
            for (const Ref<GameObject>& part : Vehicle(v).Explodables) {
                fastest = std::max(fastest, glm::length(part->GetComponent<Rigidbody>()->Velocity()));
            }
        }
        return fastest;
    }

private:
    // A car on a square loop of its own, with a body and 20 parts (4 x 5 panels) that come loose.
    static ObjectMoverAI& AddVehicle(Scene& scene, int v) {
        const glm::vec3 corner(static_cast<float>(v % 5) * 30.0f - 60.0f, 0.5f,
                               static_cast<float>(v / 5) * 30.0f - 45.0f);
        GameObject& root = scene.CreateObject("Car");
        root.SetTag("Car");
        root.GetTransform().SetPosition(corner);
        BoxCollider& own = root.AddComponent<BoxCollider>();
        own.SetSize({2, 1, 4});
        ObjectMoverAI& mover = root.AddComponent<ObjectMoverAI>();
        for (const glm::vec3 offset :
             {glm::vec3(0, 0, 20), glm::vec3(20, 0, 20), glm::vec3(20, 0, 0), glm::vec3(0, 0, 0)}) {
            GameObject& point = scene.CreateObject("Waypoint");
            point.GetTransform().SetPosition(corner + offset);
            mover.Path.Add(point.GetTransform());
        }
        mover.CanRun = true;
        mover.Speed = 6.0f;
        mover.Health = 1;
        mover.OwnCols.Add(own);
        GameObject& smoke = scene.CreateObject("Smoke", &root.GetTransform());
        smoke.SetActive(false);
        GameObject& blast = scene.CreateObject("Blast", &root.GetTransform());
        blast.SetActive(false);
        mover.SmokeParticle = smoke;
        mover.ExplodeParticles = blast;
        GameObject& body = scene.CreateObject("Body", &root.GetTransform());
        mover.BodyMesh = body.AddComponent<MeshRenderer>();
        for (int p = 0; p < kPartsPerVehicle; ++p) {
            GameObject& part = scene.CreateObject("Part", &root.GetTransform());
            part.GetTransform().SetLocalPosition(
                {static_cast<float>(p % 4) * 0.5f - 0.75f, 0.6f + static_cast<float>(p / 4) * 0.3f, 0.0f});
            part.AddComponent<Rigidbody>().SetKinematic(true);
            BoxCollider& collider = part.AddComponent<BoxCollider>();
            collider.SetSize({0.45f, 0.25f, 1.5f});
            collider.SetEnabled(false);
            mover.Explodables.Add(part);
        }
        return mover;
    }

    Engine engine_;
    std::vector<ObjectMoverAI*> movers_;
};

// One frame of 20 vehicles driving.
void BM_VehiclesDriving(benchmark::State& state) {
    Street street;
    const std::uint64_t before = Allocations();
    for (auto _ : state) {
        street.Frame();
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(Allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_VehiclesDriving)->Unit(benchmark::kMillisecond);

// One frame while the wrecks burn: 10 explosions in the first second, 200 parts falling and settling, up to
// just before the first wreck is cleared away 4 s after it went up. The allocations are those of the frames
// of the last second, when the parts lie still.
void BM_WrecksSettling(benchmark::State& state) {
    constexpr int kFramesBetweenExplosions = 6;
    constexpr int kFrames = 234;
    constexpr int kRestingFrames = 60;
    using Clock = std::chrono::steady_clock;
    Clock::duration simulated{};
    double restingAllocations = 0.0;
    float fastest = 0.0f;
    for (auto _ : state) {
        state.PauseTiming();
        auto street = std::make_unique<Street>();
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        std::uint64_t restStart = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            if (frame % kFramesBetweenExplosions == 0 && frame / kFramesBetweenExplosions < kExplosions) {
                street->Vehicle(frame / kFramesBetweenExplosions).ExplodeMe();
            }
            if (frame == kFrames - kRestingFrames) {
                restStart = Allocations();
            }
            street->Frame();
        }
        restingAllocations += static_cast<double>(Allocations() - restStart) / kRestingFrames;
        simulated += Clock::now() - start;
        state.PauseTiming();
        fastest = std::max(fastest, street->FastestPart());
        street.reset();
        state.ResumeTiming();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["ms_per_frame"] =
        std::chrono::duration<double, std::milli>(simulated).count() / (runs * kFrames);
    state.counters["allocs_per_resting_frame"] = restingAllocations / runs;
    state.counters["fastest_part_at_end"] = fastest;
}
BENCHMARK(BM_WrecksSettling)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
