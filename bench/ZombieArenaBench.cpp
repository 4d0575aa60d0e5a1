// The rifle zombie arena at its busiest: 60 zombies, half of them walking in from far off and half biting the
// rifleman, and 20 skeletons of blast kills in flight. Simulation cost per frame (headless, one core) and
// heap allocations, counted apart for the frames that create objects and for the quiet ones.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <filesystem>

#include "game/LevelData.h"
#include "game/MyGameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/data/AssetRegistry.h"
#include "platform/data/SceneFile.h"
#include "platform/services/Analytics.h"
#include "platform/services/MemoryAnalyticsSink.h"
#include "player/FPS_Player.h"
#include "support/AllocationCounter.h"
#include "zombies/Zombie.h"

namespace {

using namespace vantage;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWalkers = 30;
constexpr int kBiters = 30;
constexpr int kSkeletons = 20;
constexpr int kSkeletonLife = 300;  // frames: a flung skeleton is removed after 5 s
constexpr int kRifleArena = 1;

int CountRoots(const Scene& scene) {
    return static_cast<int>(scene.Roots().size());
}

void RifleArenaSixtyZombies(benchmark::State& state) {
    Engine engine;
    engine.Get<Analytics>().InstallSink(std::make_unique<MemoryAnalyticsSink>());
    const std::filesystem::path content = VANTAGE_CONTENT_DIR;
    engine.Get<AssetRegistry>().SetContentFolder(content);
    engine.Scenes().SetBuildList({SceneFile::Builder(content / "scenes" / "game.json")});
    MyGameManager::OpenArenaAtStart(kRifleArena);
    engine.Scenes().LoadSceneNow(0);
    for (int i = 0; i < 120; ++i) {
        engine.Frame(kFrame);
    }
    MyGameManager& manager = *MyGameManager::Instance;
    // The rifleman outlives the measurement; his bites still run their whole path.
    manager.RiffleGun->GetComponent<FPS_Player>()->CurrentHealth = 1 << 30;
    const glm::vec3 player = manager.PlayerCharacter->GetTransform().Position();
    for (int i = 0; i < kWalkers + kBiters; ++i) {
        const bool walker = i < kWalkers;
        const float angle = 2.0f * 3.14159265f * static_cast<float>(i) / (walker ? kWalkers : kBiters);
        // Walkers start 300 units out (five minutes away at one unit a second); biters at their goal.
        const float ring = walker ? 300.0f : 2.5f;
        manager.CreateRandomZombie(player + ring * glm::vec3(std::sin(angle), 0.0f, std::cos(angle)));
    }
    // Skeletons flung as a blast flings them; each lives 5 s, so a new batch comes as the last one goes.
    Transform& spot = manager.PlayerCharacter->GetTransform();
    manager.Dirc = glm::vec3(0.4f, 0.0f, 0.3f);
    const auto fling = [&] {
        for (int i = 0; i < kSkeletons; ++i) {
            manager.CreateSkeleton(spot);
        }
    };
    fling();
    for (int i = 0; i < 120; ++i) {
        engine.Frame(kFrame);
    }

    Scene& scene = engine.Scenes().ActiveScene();
    std::uint64_t allocations = 0;
    std::uint64_t quietAllocations = 0;
    std::int64_t quietFrames = 0;
    int roots = CountRoots(scene);
    std::int64_t frame = 0;
    for (auto _ : state) {
        if (++frame % kSkeletonLife == 0) {
            state.PauseTiming();
            fling();
            roots = CountRoots(scene);
            state.ResumeTiming();
        }
        const std::uint64_t start = vantage::bench::AllocationCount();
        engine.Frame(kFrame);
        const std::uint64_t frameAllocations = vantage::bench::AllocationCount() - start;
        state.PauseTiming();
        const int now = CountRoots(scene);
        allocations += frameAllocations;
        if (now == roots) {
            quietAllocations += frameAllocations;
            ++quietFrames;
        }
        roots = now;
        state.ResumeTiming();
    }
    int standing = 0;
    int biting = 0;
    int flying = 0;
    for (GameObject* root : scene.Roots()) {
        if (Ref<Zombie> zombie = root->GetComponent<Zombie>()) {
            standing += zombie->IsDead() ? 0 : 1;
            biting += root->GetComponent<Animator>()->IsInState("Attack") ? 1 : 0;
        }
        flying += root->Name() == "Skeleton" && root->GetTransform().Position().y > player.y + 1.0f ? 1 : 0;
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["zombies"] = standing;
    state.counters["biting"] = biting;
    state.counters["skeletons_in_flight"] = flying;
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["allocations_per_quiet_frame"] =
        quietFrames == 0 ? 0.0 : static_cast<double>(quietAllocations) / static_cast<double>(quietFrames);
    state.counters["quiet_frames"] = static_cast<double>(quietFrames);
}
BENCHMARK(RifleArenaSixtyZombies)->Unit(benchmark::kMicrosecond)->Iterations(1800);

}  // namespace
