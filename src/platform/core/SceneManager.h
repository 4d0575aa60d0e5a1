// Scenes by build index: the active scene, its reloads, background loads and the objects kept across loads.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vantage {

class Engine;
class GameObject;
class Scene;

// Fills an empty scene with its objects; a scene file loader or a test's code.
struct SceneBuild {
    std::string name;
    std::function<void(Scene&)> build;
};

class AsyncLoad {
public:
    // 0 to 1; 1 once the new scene has replaced the old one.
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }

private:
    friend class SceneManager;
    int buildIndex_ = 0;
    int framesLeft_ = 0;
    float progress_ = 0.0f;
    bool done_ = false;
};

class SceneManager {
public:
    // A background load spreads over this many frames before the new scene takes over.
    static constexpr int kAsyncLoadFrames = 4;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void SetBuildList(std::vector<SceneBuild> scenes);
    int SceneCount() const { return static_cast<int>(builds_.size()); }

    Scene& ActiveScene() const { return *active_; }
    // Objects marked to survive scene loads.
    Scene& PersistentScene() const { return *persistent_; }

    // The load takes effect at the end of the current frame.
    void LoadScene(int buildIndex);
    std::shared_ptr<const AsyncLoad> LoadSceneAsync(int buildIndex);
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

    Engine& engine_;
    std::vector<SceneBuild> builds_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    int pendingLoad_ = -1;
    std::shared_ptr<AsyncLoad> asyncLoad_;
};

}  // namespace vantage
