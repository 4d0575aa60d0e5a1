// Ray casts through Physics::Raycast against the same casts made straight on Bullet's world, with the cost
// of our layer as a ratio of Bullet's own.
#include <chrono>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "support/AllocationCounter.h"

using namespace vantage;

namespace {

// Times one batch of rays cast by two paths over a shared field, which is built on first use and
// then left unchanged. One benchmark times each path alone, and a third alternates them and
// reports their ratio. That third one first checks that both paths hit equally often, since a
// ratio means little if the work differs.
constexpr int kColliders = 2000;
constexpr int kRays = 10000;
constexpr float kReach = 100.0f;

// 2,000 boxes and balls strewn over a 300 x 20 x 300 field, and 10,000 rays from inside it.
class RayField {
public:
    RayField() {
        // The fixed seed gives the same field and rays on every run with the same standard
        // library, so results can be compared between runs.
        std::mt19937 random(20240601);
        std::uniform_real_distribution<float> across(-150.0f, 150.0f), up(0.0f, 20.0f), size(0.5f, 4.0f),
            angle(0.0f, 360.0f), unit(-1.0f, 1.0f);
        Scene& scene = engine_.Scenes().ActiveScene();
        for (int i = 0; i < kColliders; ++i) {
            GameObject& object = scene.CreateObject("Prop");
            // Braced lists are evaluated left to right, so the draws come in a set order; as plain
            // function arguments they could be taken in either order and give another field.
            object.GetTransform().SetPosition({across(random), up(random), across(random)});
            object.GetTransform().SetEulerAngles({angle(random), angle(random), angle(random)});
            if (i % 2 == 0) {
                object.AddComponent<BoxCollider>().SetSize({size(random), size(random), size(random)});
            } else {
                // The drawn size serves as a diameter: 0.5 to 4 becomes a radius of 0.25 to 2.
                object.AddComponent<SphereCollider>().SetRadius(size(random) * 0.5f);
            }
        }
        for (int i = 0; i < kRays; ++i) {
            origins_.push_back({across(random), up(random), across(random)});
            // The vertical part is cut to -0.3 to 0.3, so most rays run fairly level through the
            // low, wide field instead of leaving it at once.
            glm::vec3 direction{unit(random), unit(random) * 0.3f, unit(random)};
            directions_.push_back(direction / glm::length(direction));
        }
        // Our layer syncs transforms into Bullet's world as a frame runs, so one fixed step comes
        // before the first cast; CastBullets queries that world directly.
        engine_.Frame(Clock::kFixedStep);
    }

    // Counts the rays that hit anything within kReach. The hit details are filled in but not read,
    // so their cost is part of the measurement.
    int CastOurs() const {
        int hits = 0;
        RaycastHit hit;
        for (int i = 0; i < kRays; ++i) {
            hits += Physics::Raycast(origins_[i], directions_[i], hit, kReach) ? 1 : 0;
        }
        return hits;
    }

    int CastBullets() {
        btCollisionWorld& world = engine_.Get<PhysicsWorld>().BulletWorld();
        int hits = 0;
        for (int i = 0; i < kRays; ++i) {
            // The end point as Physics::Raycast makes it, so that both casts are the same.
            const glm::vec3 end = origins_[i] + directions_[i] * (kReach / glm::length(directions_[i]));
            const btVector3 from(origins_[i].x, origins_[i].y, origins_[i].z), to(end.x, end.y, end.z);
            // A new callback for each ray, because it keeps the closest hit found so far; a reused
            // one would carry the last ray's result into the next.
            btCollisionWorld::ClosestRayResultCallback closest(from, to);
            world.rayTest(from, to, closest);
            hits += closest.hasHit() ? 1 : 0;
        }
        return hits;
    }

private:
    Engine engine_;
    std::vector<glm::vec3> origins_;
    std::vector<glm::vec3> directions_;
};

RayField& Field() {
    // Built on the first call and kept until the program exits. The benchmarks call it before
    // their timed loops, so building the field is not measured.
    static RayField field;
    return field;
}

void BM_PhysicsRaycast(benchmark::State& state) {
    RayField& field = Field();
    // Read after Field(), so the allocations of building the scene are not charged to the rays.
    const std::uint64_t allocations = bench::AllocationCount();
    int hits = 0;
    for (auto _ : state) {
        hits = field.CastOurs();
        benchmark::DoNotOptimize(hits);
    }
    // An iteration casts 10,000 rays, so 50 iterations report 500,000 items and the rate comes out
    // in rays, not passes.
    state.SetItemsProcessed(state.iterations() * kRays);
    state.counters["hits"] = hits;
    state.counters["allocs_per_ray"] = static_cast<double>(bench::AllocationCount() - allocations) /
                                       static_cast<double>(state.iterations() * kRays);
}
BENCHMARK(BM_PhysicsRaycast)->Unit(benchmark::kMillisecond);

void BM_BulletRayTest(benchmark::State& state) {
    RayField& field = Field();
    int hits = 0;
    for (auto _ : state) {
        hits = field.CastBullets();
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * kRays);
    state.counters["hits"] = hits;
}
BENCHMARK(BM_BulletRayTest)->Unit(benchmark::kMillisecond);

// Both kinds of cast in turns, so that both meet the same caches and clock speed.
void BM_RaycastCostRatio(benchmark::State& state) {
    RayField& field = Field();
    // This also runs both paths once before timing starts.
    if (field.CastOurs() != field.CastBullets()) {
        state.SkipWithError("our casts and Bullet's hit different numbers of colliders");
        return;
    }
    using Clock = std::chrono::steady_clock;
    // The braces start both sums at zero; without them a duration holds an indeterminate value.
    Clock::duration ours{}, bullets{};
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(field.CastOurs());
        // One reading ends our share and starts Bullet's, so no time falls between the two.
        const auto middle = Clock::now();
        benchmark::DoNotOptimize(field.CastBullets());
        ours += middle - start;
        bullets += Clock::now() - middle;
    }
    // Each iteration casts all rays by both paths, so the same total serves both rates.
    const double rays = static_cast<double>(state.iterations()) * kRays;
    state.counters["ours_rays_per_s"] = rays / std::chrono::duration<double>(ours).count();
    state.counters["bullet_rays_per_s"] = rays / std::chrono::duration<double>(bullets).count();
    // Above 1 our layer costs more: 30 ms against 20 ms gives 1.5, half as much again.
    state.counters["ratio"] = std::chrono::duration<double>(ours) / std::chrono::duration<double>(bullets);
}
// At least two seconds of running, so that short swings in load weigh less on the ratio.
BENCHMARK(BM_RaycastCostRatio)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
