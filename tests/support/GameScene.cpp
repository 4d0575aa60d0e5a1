/*
 * Runs the game's fixture scene on the harness engine and drives its controls by object path. The
 * constructor installs the recorders and registers the scene, but the scene's objects exist only
 * after Load. The path helpers go through Find, so a wrong path throws with its name.
 */
#include "support/GameScene.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "camera/ThirdPersonOrbitCamBasic.h"
#include "game/MyGameManager.h"
#include "platform/core/Scene.h"
#include "platform/data/SceneFile.h"
#include "platform/services/Analytics.h"
#include "platform/services/Haptics.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/AudioCapture.h"

namespace vantage::test {

GameScene::GameScene(const std::string& fixture) {
    // The engine takes ownership of the three recorders, and the pointers kept here only borrow
    // them. They go in before the scene loads, so what its start-up plays or reports is recorded
    // too.
    audio_ = &CaptureAudio(GetEngine());
    analytics_ = &GetEngine().Get<Analytics>().InstallSink(std::make_unique<MemoryAnalyticsSink>());
    haptics_ = &GetEngine().Get<Haptics>().InstallSink(std::make_unique<RecordingHapticsSink>());
    // The build list has this one entry, which is why Load asks for index 0.
    GetEngine().Scenes().SetBuildList({SceneFile::Builder(std::string(VANTAGE_FIXTURE_DIR) + "/" + fixture)});
}

void GameScene::Load() {
    GetEngine().Scenes().LoadSceneNow(0);
}

void GameScene::Reload() {
    GetEngine().Scenes().LoadScene(ActiveScene().BuildIndex());
}

MyGameManager& GameScene::Manager() {
    return *MyGameManager::Instance;
}

GameObject& GameScene::Find(const std::string& path) {
    GameObject* found = ActiveScene().Find(path);
    if (found == nullptr) {
        // The persistent scene is searched second, so an object of the active scene wins when both
        // have the path.
        found = GetEngine().Scenes().PersistentScene().Find(path);
    }
    if (found == nullptr) {
        throw SceneFault("the fixture has no " + path);
    }
    return *found;
}

bool GameScene::IsShown(const std::string& path) {
    return Find(path).ActiveInHierarchy();
}

GameObject& GameScene::Effect(int kind) {
    return Find("HitEffects/Effect" + std::to_string(kind));
}

std::string GameScene::TextOf(const std::string& path) {
    return Find(path).GetComponent<Text>()->GetText();
}

void GameScene::Click(const std::string& path) {
    Find(path).GetComponent<Button>()->Click();
}

void GameScene::Tap(const std::string& path) {
    // A tap goes to a point on the screen, so a hidden control is reported as a failure here;
    // Click makes no such check.
    if (!IsShown(path)) {
        ADD_FAILURE() << path << " is not on the screen";
        return;
    }
    TapAt(Find(path).GetComponent<RectTransform>()->ScreenRect().Center());
}

void GameScene::TapAt(glm::vec2 point) {
    ScriptedInput().Press(point);
    // Press and release each get a frame of their own, so the game sees the finger down before it
    // sees it lifted.
    Step();
    ScriptedInput().Release();
    Step();
}

ThirdPersonOrbitCamBasic& GameScene::Orbit() {
    return *Find("MainCamera").GetComponent<ThirdPersonOrbitCamBasic>();
}

int GameScene::Played(const std::string& clip) {
    const auto& started = Audio().Started();
    return static_cast<int>(
        std::count_if(started.begin(), started.end(), [&](const auto& v) { return v.clip == clip; }));
}

}  // namespace vantage::test
