#include "platform/core/SceneManager.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace vantage {

SceneManager::SceneManager(Engine& engine)
    : engine_(engine),
      active_(std::make_unique<Scene>(engine, "Untitled", -1)),
      persistent_(std::make_unique<Scene>(engine, "Persistent", -1)) {}

SceneManager::~SceneManager() = default;

void SceneManager::SetBuildList(std::vector<SceneBuild> scenes) {
    builds_ = std::move(scenes);
}

void SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= SceneCount()) {
        Log::Error("scene load refused: no scene with build index " + std::to_string(buildIndex));
        return;
    }
    pendingLoad_ = buildIndex;
}

std::shared_ptr<const AsyncLoad> SceneManager::LoadSceneAsync(int buildIndex) {
    auto load = std::make_shared<AsyncLoad>();
    if (buildIndex < 0 || buildIndex >= SceneCount()) {
        Log::Error("scene load refused: no scene with build index " + std::to_string(buildIndex));
        return load;
    }
    load->buildIndex_ = buildIndex;
    load->framesLeft_ = kAsyncLoadFrames;
    asyncLoad_ = load;
    return load;
}

std::string SceneManager::LoadSceneNow(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= SceneCount()) {
        const std::string error = "no scene with build index " + std::to_string(buildIndex);
        Log::Error("scene load refused: " + error);
        return error;
    }
    return Replace(buildIndex);
}

void SceneManager::KeepAcrossLoads(GameObject& object) {
    object.GetTransform().Root().GetGameObject().MoveToScene(*persistent_);
}

void SceneManager::ProcessLoads() {
    if (pendingLoad_ >= 0) {
        const int index = pendingLoad_;
        pendingLoad_ = -1;
        Replace(index);
    }
    if (asyncLoad_) {
        AsyncLoad& load = *asyncLoad_;
        if (--load.framesLeft_ > 0) {
            load.progress_ =
                0.9f * static_cast<float>(kAsyncLoadFrames - load.framesLeft_) / kAsyncLoadFrames;
            return;
        }
        asyncLoad_.reset();
        Replace(load.buildIndex_);
        load.progress_ = 1.0f;
        load.done_ = true;
    }
}

void SceneManager::Clear() {
    for (Scene* scene : {active_.get(), persistent_.get()}) {
        while (!scene->Roots().empty()) {
            engine_.DestroyNow(*scene->Roots().back());
        }
    }
}

std::string SceneManager::Replace(int buildIndex) {
    auto next =
        std::make_unique<Scene>(engine_, builds_[static_cast<std::size_t>(buildIndex)].name, buildIndex);
    // The new scene is built before the old one goes, so that a scene that fails to build changes nothing;
    // its Awake and OnEnable wait until the old scene is gone.
    engine_.SuspendActivation();
    try {
        builds_[static_cast<std::size_t>(buildIndex)].build(*next);
    } catch (const std::exception& error) {
        engine_.ResumeActivation({});
        Log::Error("scene " + next->Name() + " not loaded: " + error.what());
        while (!next->Roots().empty()) {
            engine_.DestroyNow(*next->Roots().back());
        }
        return error.what();
    }
    while (!active_->Roots().empty()) {
        engine_.DestroyNow(*active_->Roots().back());
    }
    active_ = std::move(next);
    engine_.ResumeActivation(active_->Roots());
    return {};
}

}  // namespace vantage
