// The heaviest view of each setting of the game's missions at 1280x720: its draw calls, its triangles and
// the cost of drawing it, beside an empty frame (the clear alone) in the same window. Every mission is set
// up; its camera is turned through its yaw range, with and without the scope's field of view, and the view
// with the most triangles (then draw calls) stands for the mission's setting when it beats the setting's
// heaviest so far. A mission's setting is named by its environment object,
// Missions/M<n>/Looks/Environment_<name>. Needs an X server; run it under
//   xvfb-run -a -s "-screen 0 1280x720x24 -noreset" build/bench/bench/SettingViewsBench
// to measure Mesa's software renderer (llvmpipe). Goal for a phone: at most 150 draw calls and 150,000
// triangles in any view.
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "platform/app/DesktopRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Scene.h"
#include "platform/data/AssetRegistry.h"
#include "platform/data/SceneFile.h"
#include "platform/render/Camera.h"
#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/storage/StoredSettings.h"
#include "support/BenchWindow.h"

using namespace vantage;

namespace {

constexpr int kMissions = 50;
constexpr float kYaws[] = {-60.0f, -40.0f, -20.0f, 0.0f, 20.0f, 40.0f, 60.0f};
// The unscoped view and the narrowest scope.
constexpr float kFieldsOfView[] = {60.0f, 10.0f};

struct View {
    int mission = -1;
    float yaw = 0.0f;
    float fieldOfView = 60.0f;
    int drawCalls = 0;
    std::int64_t triangles = 0;
};

void LoadMission(Engine& engine, int mission) {
    StoredSettings::SetInt("CurrentMission", mission);
    StoredSettings::SetInt("PlayingMission", 1);
    engine.Scenes().LoadSceneNow(0);
}

std::string SettingOf(const Scene& scene, int mission) {
    const GameObject* looks = scene.Find("Missions/M" + std::to_string(mission) + "/Looks");
    if (looks == nullptr) {
        return "unknown";
    }
    const Transform& transform = looks->GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        const std::string& name = transform.GetChild(i).GetGameObject().Name();
        if (name.rfind("Environment_", 0) == 0) {
            return name.substr(12);
        }
    }
    return "unknown";
}

// Puts the drawing camera at the view and draws it once.
void Show(Camera& camera, const glm::quat& facing, const View& view, GlRenderer& renderer) {
    camera.GetTransform().SetRotation(Mathf::Euler(0.0f, view.yaw, 0.0f) * facing);
    camera.SetFieldOfView(view.fieldOfView);
    renderer.Render();
    glFinish();
}

double MillisecondsToDraw(GlRenderer& renderer, int frames) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        renderer.Render();
        glFinish();
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
           frames;
}

void BM_HeaviestViewOfEachSetting(benchmark::State& state) {
    Engine engine;
    std::unique_ptr<DesktopRunner> runner = bench::OpenBenchWindow(engine, state);
    if (!runner) {
        return;
    }
    const std::filesystem::path content = VANTAGE_CONTENT_DIR;
    engine.Get<AssetRegistry>().SetContentFolder(content);
    GlRenderer& renderer = runner->Renderer();
    // Warmed up first: the driver's first frames build its code.
    MillisecondsToDraw(renderer, 20);
    const double empty = MillisecondsToDraw(renderer, 100);
    engine.Scenes().SetBuildList({SceneFile::Builder(content / "scenes" / "game.json")});

    std::map<std::string, View> heaviest;
    for (int mission = 0; mission < kMissions; ++mission) {
        LoadMission(engine, mission);
        runner->RunFrames(60);
        Camera* camera = Camera::Drawing().Get();
        if (camera == nullptr) {
            continue;
        }
        const glm::quat facing = camera->GetTransform().Rotation();
        View& best = heaviest[SettingOf(engine.Scenes().ActiveScene(), mission)];
        for (float yaw : kYaws) {
            for (float fov : kFieldsOfView) {
                View view{mission, yaw, fov, 0, 0};
                Show(*camera, facing, view, renderer);
                view.drawCalls = renderer.LastFrame().drawCalls;
                view.triangles = renderer.LastFrame().triangles;
                if (view.triangles > best.triangles ||
                    (view.triangles == best.triangles && view.drawCalls > best.drawCalls)) {
                    best = view;
                }
            }
        }
    }
    for (auto _ : state) {
        for (auto& [setting, view] : heaviest) {
            LoadMission(engine, view.mission);
            runner->RunFrames(60);
            Camera* camera = Camera::Drawing().Get();
            Show(*camera, camera->GetTransform().Rotation(), view, renderer);
            const double ms = MillisecondsToDraw(renderer, 50);
            const std::string prefix = setting + " (mission " + std::to_string(view.mission) + ") ";
            state.counters[prefix + "draw calls"] = view.drawCalls;
            state.counters[prefix + "triangles"] = static_cast<double>(view.triangles);
            state.counters[prefix + "ms"] = ms;
            state.counters[prefix + "x empty"] = ms / empty;
        }
    }
    state.counters["empty frame ms"] = empty;
}
BENCHMARK(BM_HeaviestViewOfEachSetting)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
