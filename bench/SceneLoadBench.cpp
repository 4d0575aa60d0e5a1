// Loading scenes: the game scene cold (a new engine, the file read, checked and built); scene files of 120 to
// 8,000 objects loaded and released, whose cost per object shows whether loading grows linearly; and a
// 500-object file checked from text, and built again from its checked definitions.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/data/AssetRegistry.h"
#include "platform/data/SceneFile.h"

namespace {

using namespace vantage;

// Groups of ten objects: a parent and nine children with a rect and an image each.
std::string ObjectsInGroups(int groups) {
    std::string text = R"({"assets":{"sprite":{"dot":{"color":"#ffffff"}}},"objects":[)";
    for (int group = 0; group < groups; ++group) {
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

std::string FiveHundredObjects() {
    return ObjectsInGroups(50);
}

// A fresh engine each time, the game scene's file read from disk; the engine's teardown is not timed.
void ColdLoadGameScene(benchmark::State& state) {
    const std::filesystem::path content = VANTAGE_CONTENT_DIR;
    int objects = 0;
    for (auto _ : state) {
        auto engine = std::make_unique<Engine>();
        engine->Get<AssetRegistry>().SetContentFolder(content);
        engine->Scenes().SetBuildList({SceneFile::Builder(content / "scenes" / "game.json")});
        engine->Scenes().LoadSceneNow(0);
        objects = engine->Scenes().ActiveScene().ObjectCount();
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = objects;
}
BENCHMARK(ColdLoadGameScene)->Unit(benchmark::kMillisecond)->Iterations(20);

// Parsed, built, loaded and released again (the engine's teardown included), with the cost per object.
void LoadAndRelease(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    const std::string text = ObjectsInGroups(objects / 10);
    double microseconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        {
            Engine engine;
            auto def = SceneFile::Parse(text, "bench.json", engine.Get<AssetRegistry>());
            engine.Scenes().SetBuildList({{"bench", [def](Scene& s) { def->Build(s); }}});
            engine.Scenes().LoadSceneNow(0);
            benchmark::DoNotOptimize(engine.Scenes().ActiveScene().ObjectCount());
        }
        microseconds +=
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["us_per_object"] = microseconds / static_cast<double>(state.iterations()) / objects;
}
BENCHMARK(LoadAndRelease)->Arg(120)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond);

void ParseAndBuild(benchmark::State& state) {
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
