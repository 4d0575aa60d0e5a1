// Scenes by build index: the active scene, its reloads, background loads and the objects kept across loads.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/SceneBuildSteps.h"

namespace vantage {

class Engine;
class GameObject;
class Scene;

// Fills an empty scene with its objects; a scene file loader or a test's code.
struct SceneBuild {
    std::string name;
    std::function<void(Scene&)> build;
    // The same build in bounded pieces, for background loads; without it a background load builds the
    // scene in one piece.
    std::function<std::unique_ptr<SceneBuildSteps>()> steps = {};
};

class AsyncLoad {
public:
    // The fraction of the new scene built, 0 to 1. It reaches 1 in the frame the build completes; the new
    // scene replaces the old one at the end of the next frame, so that a progress bar is seen full.
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    // The scene could not be built; the old one stays, and the reason is in the log and in Error().
    bool Failed() const { return failed_; }
    // Why the scene could not be built, or an empty string.
    const std::string& Error() const { return error_; }

private:
    friend class SceneManager;
    int buildIndex_ = 0;
    float progress_ = 0.0f;
    bool done_ = false;
    bool failed_ = false;
    std::string error_;
};

class SceneManager {
public:
    // Wall-clock seconds a background load may work in one frame; its pieces are small, so a frame's
    // slice ends within about one piece of this.
    static constexpr double kDefaultSliceBudget = 0.004;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void SetBuildList(std::vector<SceneBuild> scenes);
    int SceneCount() const { return static_cast<int>(builds_.size()); }

    Scene& ActiveScene() const { return *active_; }
    // Objects marked to survive scene loads.
    Scene& PersistentScene() const { return *persistent_; }

    // The load takes effect at the end of the current frame.
    void LoadScene(int buildIndex);
    // Builds the scene in slices at the end of the coming frames, within the slice budget, with no
    // threads; the running scene goes on meanwhile and is replaced only once the build is complete.
    // One background load at a time: a second request gets the running load back, with a log line.
    std::shared_ptr<const AsyncLoad> LoadSceneAsync(int buildIndex);
    void SetSliceBudget(double seconds) { sliceBudget_ = seconds; }
    // Called with the reason, after the log line, whenever a background load fails or is refused: for the
    // application, which does not hold the loads its scenes start.
    void OnBackgroundLoadFailed(std::function<void(const std::string&)> listener) {
        backgroundFailed_ = std::move(listener);
    }
    // Builds the scene at once; for start-up and tests, outside a frame. Returns why the scene could not be
    // built (the active scene is then as it was), or an empty string.
    std::string LoadSceneNow(int buildIndex);

    // Moves the object's root into the persistent scene.
    void KeepAcrossLoads(GameObject& object);

    // Runs at the end of every frame.
    void ProcessLoads();
    // Destroys every object of every scene, hooks included; for shutting down.
    void Clear();

private:
    std::string Replace(int buildIndex);
    // Puts the built scene in the old one's place and wakes it; activation is suspended by the caller.
    void Swap(std::unique_ptr<Scene> next);
    void ContinueBackgroundLoad();
    void AbandonBackgroundLoad(const std::string& why);

    Engine& engine_;
    std::vector<SceneBuild> builds_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    int pendingLoad_ = -1;
    std::shared_ptr<AsyncLoad> asyncLoad_;
    // The background load's scene under construction and the rest of its build.
    std::unique_ptr<Scene> building_;
    std::unique_ptr<SceneBuildSteps> buildSteps_;
    double sliceBudget_ = kDefaultSliceBudget;
    std::function<void(const std::string&)> backgroundFailed_;
};

}  // namespace vantage
