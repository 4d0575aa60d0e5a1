// Loading a mission: the game scene rebuilt from its checked definitions, through set-up to its first frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/core/Engine.h"
#include "platform/data/AssetRegistry.h"
#include "platform/data/SceneFile.h"
#include "platform/storage/StoredSettings.h"

namespace {

using namespace vantage;

void ReloadIntoMission(benchmark::State& state) {
    Engine engine;
    const std::filesystem::path content = VANTAGE_CONTENT_DIR;
    engine.Get<AssetRegistry>().SetContentFolder(content);
    engine.Scenes().SetBuildList({SceneFile::Builder(content / "scenes" / "game.json")});
    engine.Scenes().LoadSceneNow(0);
    engine.Frame(1.0f / 60.0f);
    for (auto _ : state) {
        StoredSettings::SetInt("CurrentMission", 1);
        StoredSettings::SetInt("PlayingMission", 1);
        engine.Scenes().LoadSceneNow(0);
        engine.Frame(1.0f / 60.0f);
    }
}
BENCHMARK(ReloadIntoMission)->Unit(benchmark::kMillisecond);

}  // namespace
