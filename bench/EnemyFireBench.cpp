// A mission under fire: 10, 40 or 160 soldiers in their firing loops around the player, with their bullets
// in flight (about 100 for 40 soldiers); the cost per soldier shows whether a frame grows linearly with them.
// Heap allocations (every allocator, Bullet's included) are counted apart for the frames that create objects,
// for the quiet frames that neither create nor end one, and for the steady frames in which every copy made
// came from the pool (a frame with more bullets alive than ever before makes fresh ones).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_set>

#include "game/MyGameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/data/AssetRegistry.h"
#include "platform/data/SceneFile.h"
#include "platform/data/Template.h"
#include "platform/services/Analytics.h"
#include "platform/services/MemoryAnalyticsSink.h"
#include "platform/storage/StoredSettings.h"
#include "support/AllocationCounter.h"

namespace {

using namespace vantage;

constexpr float kFrame = 1.0f / 60.0f;
// Far enough that a bullet aimed at the chest flies 3 s and one aimed wide its full 5 s.
constexpr float kRing = 45.0f;

std::uint64_t KeyOf(const GameObject& object) {
    const ObjectId id = object.Id();
    return (static_cast<std::uint64_t>(id.slot) << 32) | id.generation;
}

// What a frame made and ended: bullets, their flashes and impacts are the only roots that come and go in
// play.
struct RootCensus {
    std::unordered_set<std::uint64_t> previous;
    std::unordered_set<std::uint64_t> current;
    int made = 0;
    int ended = 0;
    int bullets = 0;

    void Take(const Scene& scene) {
        current.clear();
        bullets = 0;
        for (const GameObject* root : scene.Roots()) {
            current.insert(KeyOf(*root));
            bullets += root->Name().starts_with("EnemyBullet") ? 1 : 0;
        }
        made = 0;
        for (const std::uint64_t key : current) {
            made += previous.count(key) == 0 ? 1 : 0;
        }
        ended = static_cast<int>(previous.size()) - (static_cast<int>(current.size()) - made);
        previous.swap(current);
    }
};

void SoldiersFiring(benchmark::State& state) {
    const int soldiers = static_cast<int>(state.range(0));
    Engine engine;
    engine.Get<Analytics>().InstallSink(std::make_unique<MemoryAnalyticsSink>());
    engine.Scenes().SetBuildList({SceneFile::Builder(std::string(VANTAGE_FIXTURE_DIR) + "/game/game.json")});
    StoredSettings::SetInt("CurrentMission", 0);
    StoredSettings::SetInt("PlayingMission", 1);
    engine.Scenes().LoadSceneNow(0);
    for (int i = 0; i < 120; ++i) {
        engine.Frame(kFrame);
    }

    MyGameManager& manager = *MyGameManager::Instance;
    const glm::vec3 centre = manager.Player->GetTransform().Position();
    auto soldier = engine.Get<AssetRegistry>().Resolve<Template>("template:Soldier");
    for (int i = 0; i < soldiers; ++i) {
        const float angle = 2.0f * 3.14159265f * static_cast<float>(i) / static_cast<float>(soldiers);
        const glm::vec3 at = centre + kRing * glm::vec3(std::sin(angle), 0.0f, std::cos(angle));
        Instantiate(soldier, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    engine.Frame(kFrame);
    manager.Fired.Raise();
    // Until the first bullets die and the number in flight holds steady.
    for (int i = 0; i < 600; ++i) {
        engine.Frame(kFrame);
    }

    Scene& scene = engine.Scenes().ActiveScene();
    RootCensus census;
    census.Take(scene);
    std::uint64_t allocations = 0;
    std::uint64_t creatingAllocations = 0;
    std::uint64_t quietAllocations = 0;
    std::int64_t creatingFrames = 0;
    std::int64_t quietFrames = 0;
    std::int64_t made = 0;
    std::int64_t inFlight = 0;
    std::uint64_t bulletAllocations = 0;
    std::uint64_t steadyAllocations = 0;
    std::int64_t growingFrames = 0;
    double frameMicroseconds = 0.0;
    for (auto _ : state) {
        const std::uint64_t before = vantage::bench::AllocationCount();
        const std::uint64_t bulletBefore = vantage::bench::BulletAllocationCount();
        const std::uint64_t missesBefore = engine.Pool().MissCount();
        const auto start = std::chrono::steady_clock::now();
        engine.Frame(kFrame);
        frameMicroseconds +=
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        const std::uint64_t frameAllocations = vantage::bench::AllocationCount() - before;
        bulletAllocations += vantage::bench::BulletAllocationCount() - bulletBefore;
        state.PauseTiming();
        const bool growing = engine.Pool().MissCount() != missesBefore;
        growingFrames += growing ? 1 : 0;
        steadyAllocations += growing ? 0 : frameAllocations;
        census.Take(scene);
        allocations += frameAllocations;
        made += census.made;
        inFlight += census.bullets;
        if (census.made == 0) {
            // Objects ended in such a frame are freed by the engine, which allocates as it takes them apart.
            quietAllocations += census.ended == 0 ? frameAllocations : 0;
            quietFrames += census.ended == 0 ? 1 : 0;
        } else {
            creatingAllocations += frameAllocations;
            ++creatingFrames;
        }
        state.ResumeTiming();
    }
    const auto frames = static_cast<double>(state.iterations());
    const auto per = [](std::uint64_t count, std::int64_t frames) {
        return frames == 0 ? 0.0 : static_cast<double>(count) / static_cast<double>(frames);
    };
    state.counters["bullets_in_flight"] = static_cast<double>(inFlight) / frames;
    state.counters["objects_created_per_frame"] = static_cast<double>(made) / frames;
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["bullet_allocations_per_frame"] = static_cast<double>(bulletAllocations) / frames;
    state.counters["frame_us"] = frameMicroseconds / frames;
    state.counters["us_per_soldier"] = frameMicroseconds / frames / soldiers;
    state.counters["allocations_per_creating_frame"] = per(creatingAllocations, creatingFrames);
    state.counters["allocations_per_quiet_frame"] = per(quietAllocations, quietFrames);
    state.counters["quiet_frames"] = static_cast<double>(quietFrames);
    state.counters["allocations_per_steady_frame"] =
        per(steadyAllocations, state.iterations() - growingFrames);
    state.counters["pool_growing_frames"] = static_cast<double>(growingFrames);
}
BENCHMARK(SoldiersFiring)->Arg(10)->Arg(40)->Arg(160)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
