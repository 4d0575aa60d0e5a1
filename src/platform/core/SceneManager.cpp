#include "platform/core/SceneManager.h"

#include <algorithm>
#include <chrono>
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
    if (asyncLoad_) {
        Log::Error("background load of build index " + std::to_string(buildIndex) +
                   " refused: the load of build index " + std::to_string(asyncLoad_->buildIndex_) +
                   " is still running");
        return asyncLoad_;
    }
    auto load = std::make_shared<AsyncLoad>();
    load->buildIndex_ = buildIndex;
    if (buildIndex < 0 || buildIndex >= SceneCount()) {
        load->error_ = "no scene with build index " + std::to_string(buildIndex);
        Log::Error("scene load refused: " + load->error_);
        load->failed_ = true;
        if (backgroundFailed_) {
            backgroundFailed_(load->error_);
        }
        return load;
    }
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
        ContinueBackgroundLoad();
    }
}

void SceneManager::ContinueBackgroundLoad() {
    AsyncLoad& load = *asyncLoad_;
    if (load.progress_ >= 1.0f) {
        // Built in an earlier frame, in which the progress was seen full: the new scene takes over.
        buildSteps_.reset();
        engine_.SuspendActivation();
        Swap(std::move(building_));
        load.done_ = true;
        asyncLoad_.reset();
        return;
    }
    const SceneBuild& build = builds_[static_cast<std::size_t>(load.buildIndex_)];
    const auto start = std::chrono::steady_clock::now();
    const auto budget = std::chrono::duration<double>(sliceBudget_);
    // The pieces are built with activation suspended, and nothing of the new scene wakes between them:
    // its objects stay outside every engine list until the swap.
    engine_.SuspendActivation();
    try {
        if (!building_) {
            building_ = std::make_unique<Scene>(engine_, build.name, load.buildIndex_);
            if (build.steps) {
                buildSteps_ = build.steps();
            }
        }
        if (!buildSteps_) {
            build.build(*building_);
            load.progress_ = 1.0f;
        } else {
            // A piece is begun only while the time left holds one as long as the longest of this slice,
            // so that a slice overruns its budget by little; the first piece always runs.
            auto longest = std::chrono::steady_clock::duration::zero();
            bool more = true;
            while (more) {
                const auto began = std::chrono::steady_clock::now();
                more = buildSteps_->Next(*building_);
                load.progress_ = more ? std::min(buildSteps_->Done(), 0.999f) : 1.0f;
                const auto ended = std::chrono::steady_clock::now();
                longest = std::max(longest, ended - began);
                if (ended - start + longest >= budget) {
                    break;
                }
            }
        }
    } catch (const std::exception& error) {
        engine_.ResumeActivation({});
        AbandonBackgroundLoad(error.what());
        return;
    }
    engine_.ResumeActivation({});
}

void SceneManager::AbandonBackgroundLoad(const std::string& why) {
    Log::Error("scene " + building_->Name() + " not loaded: " + why);
    buildSteps_.reset();
    while (!building_->Roots().empty()) {
        engine_.DestroyNow(*building_->Roots().back());
    }
    building_.reset();
    asyncLoad_->failed_ = true;
    asyncLoad_->error_ = why;
    asyncLoad_.reset();
    if (backgroundFailed_) {
        backgroundFailed_(why);
    }
}

void SceneManager::Clear() {
    buildSteps_.reset();
    asyncLoad_.reset();
    for (Scene* scene : {active_.get(), persistent_.get(), building_.get()}) {
        if (scene == nullptr) {
            continue;
        }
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
    Swap(std::move(next));
    return {};
}

void SceneManager::Swap(std::unique_ptr<Scene> next) {
    while (!active_->Roots().empty()) {
        engine_.DestroyNow(*active_->Roots().back());
    }
    active_ = std::move(next);
    // Copies kept for reuse go with the scene that made them.
    engine_.Pool().Clear();
    engine_.ResumeActivation(active_->Roots());
}

}  // namespace vantage
