// Loading a 500-object scene file: checking it from text, and building it again from its checked definitions.
#include <benchmark/benchmark.h>

#include <string>

#include "game/GameTypes.h"
#include "platform/PlatformTypes.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/data/AssetRegistry.h"
#include "platform/data/SceneFile.h"

namespace {

using namespace vantage;

std::string FiveHundredObjects() {
    std::string text = R"({"assets":{"sprite":{"dot":{"color":"#ffffff"}}},"objects":[)";
    for (int group = 0; group < 50; ++group) {
        text += group == 0 ? "" : ",";
        text += R"({"name":"Group)" + std::to_string(group) +
                R"(","transform":{"position":[1,2,3]},"children":[)";
        for (int i = 0; i < 9; ++i) {
            text += i == 0 ? "" : ",";
            text +=
                R"({"name":"Item)" + std::to_string(i) + R"(","transform":{"position":[)" +
                std::to_string(i) +
                R"(,0,0],"rotation":[0,45,0]},"components":[{"type":"RectTransform","SizeDelta":[10,10]},)"
                R"({"type":"Image","Sprite":"sprite:dot","FillAmount":0.5}]})";
        }
        text += "]}";
    }
    return text + "]}";
}

void ParseAndBuild(benchmark::State& state) {
    RegisterPlatformTypes();
    RegisterGameTypes();
    const std::string text = FiveHundredObjects();
    for (auto _ : state) {
        Engine engine;
        auto def = SceneFile::Parse(text, "bench.json", engine.Get<AssetRegistry>());
        engine.Scenes().SetBuildList({{"bench", [def](Scene& s) { def->Build(s); }}});
        engine.Scenes().LoadSceneNow(0);
        benchmark::DoNotOptimize(engine.Scenes().ActiveScene().ObjectCount());
    }
}
BENCHMARK(ParseAndBuild)->Unit(benchmark::kMillisecond);

void RebuildFromCheckedDefinitions(benchmark::State& state) {
    RegisterPlatformTypes();
    Engine engine;
    auto def = SceneFile::Parse(FiveHundredObjects(), "bench.json", engine.Get<AssetRegistry>());
    engine.Scenes().SetBuildList({{"bench", [def](Scene& s) { def->Build(s); }}});
    for (auto _ : state) {
        engine.Scenes().LoadSceneNow(0);
        benchmark::DoNotOptimize(engine.Scenes().ActiveScene().ObjectCount());
    }
}
BENCHMARK(RebuildFromCheckedDefinitions)->Unit(benchmark::kMillisecond);

}  // namespace
