#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/data/LoadError.h"
#include "support/SceneHarness.h"
#include "support/TestComponents.h"

using namespace vantage;
using namespace vantage::test;

namespace {
void BuildList(SceneHarness& h, std::vector<std::string>* journal) {
    h.GetEngine().Scenes().SetBuildList({
        {"Menu",
         [journal](Scene& s) {
             Recorder& r = s.CreateObject("MenuThing").AddComponent<Recorder>();
             r.journal = journal;
             r.label = "menu";
         }},
        {"Game", [](Scene& s) { s.CreateObject("GameThing"); }},
        {"Broken",
         [](Scene& s) {
             s.CreateObject("Half");
             throw LoadError("Broken.json: object Half: bad");
         }},
    });
}
}  // namespace

TEST(SceneManager, LoadReplacesTheSceneAtFrameEndAndKeepsMarkedObjects) {
    std::vector<std::string> journal;
    SceneHarness h;
    BuildList(h, &journal);
    h.GetEngine().Scenes().LoadSceneNow(0);
    EXPECT_EQ(journal, (std::vector<std::string>{"menu.Awake", "menu.OnEnable"}));
    GameObject& keeper = h.ActiveScene().CreateObject("Keeper");
    h.GetEngine().Scenes().KeepAcrossLoads(keeper);
    Ref<GameObject> kept(keeper);

    h.GetEngine().Scenes().LoadScene(1);
    EXPECT_TRUE(h.ActiveScene().Find("MenuThing")) << "the load waits for the end of the frame";
    h.Step();
    EXPECT_EQ(h.ActiveScene().Name(), "Game");
    EXPECT_FALSE(h.ActiveScene().Find("MenuThing"));
    EXPECT_TRUE(h.ActiveScene().Find("GameThing"));
    EXPECT_TRUE(kept);
    EXPECT_EQ(&kept->GetScene(), &h.GetEngine().Scenes().PersistentScene());
}

TEST(SceneManager, AFailingSceneLeavesTheOldOneInPlace) {
    SceneHarness h;
    BuildList(h, nullptr);
    h.GetEngine().Scenes().LoadSceneNow(1);
    h.GetEngine().Scenes().LoadScene(2);
    h.Step();
    EXPECT_EQ(h.ActiveScene().Name(), "Game");
    EXPECT_TRUE(h.ActiveScene().Find("GameThing"));
    EXPECT_EQ(h.CountLog("scene Broken not loaded: Broken.json: object Half: bad"), 1);
}

TEST(SceneManager, AnImmediateLoadReturnsWhyItFailed) {
    SceneHarness h;
    BuildList(h, nullptr);
    EXPECT_EQ(h.GetEngine().Scenes().LoadSceneNow(1), "");
    EXPECT_EQ(h.GetEngine().Scenes().LoadSceneNow(2), "Broken.json: object Half: bad");
    EXPECT_EQ(h.ActiveScene().Name(), "Game");
    EXPECT_EQ(h.GetEngine().Scenes().LoadSceneNow(7), "no scene with build index 7");
}

TEST(SceneManager, BackgroundLoadReportsProgressThenReplaces) {
    SceneHarness h;
    BuildList(h, nullptr);
    h.GetEngine().Scenes().LoadSceneNow(0);
    auto load = h.GetEngine().Scenes().LoadSceneAsync(1);
    float last = load->Progress();
    for (int i = 1; i < SceneManager::kAsyncLoadFrames; ++i) {
        h.Step();
        EXPECT_GT(load->Progress(), last);
        EXPECT_LT(load->Progress(), 1.0f);
        last = load->Progress();
        EXPECT_EQ(h.ActiveScene().Name(), "Menu");
    }
    h.Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
    EXPECT_EQ(h.ActiveScene().Name(), "Game");
}

TEST(SceneManager, ReloadingTheActiveSceneByIndexBuildsItAfresh) {
    SceneHarness h;
    BuildList(h, nullptr);
    h.GetEngine().Scenes().LoadSceneNow(1);
    Ref<GameObject> before(h.ActiveScene().Find("GameThing"));
    h.GetEngine().Scenes().LoadScene(h.ActiveScene().BuildIndex());
    h.Step();
    EXPECT_FALSE(before);
    EXPECT_TRUE(h.ActiveScene().Find("GameThing"));
}
