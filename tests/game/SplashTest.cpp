/*
 * Plays the application's start, from the splash scene to the game scene that replaces it, and
 * checks the screen, sound, log and loading bar on the way. AppStart puts both scenes in the build
 * list, sets how finely the load is sliced and loads the splash; the tests then step the frames
 * themselves. A probe on the bar writes each frame's fill to a vector in the test, so that the
 * bar's course can be judged after the splash is gone.
 */
#include <gtest/gtest.h>

#include "game/MyGameManager.h"
#include "menu/SfxHandler.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"
#include "platform/data/SceneFile.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/services/Screen.h"
#include "platform/services/VideoPlayer.h"
#include "platform/ui/Image.h"
#include "support/GameScene.h"

using namespace vantage;
using namespace vantage::test;

namespace {
// Notes the loading bar's fill after every frame's updates, which is what the frame draws.
class FillProbe : public Component {
public:
    // Owned by the test. It must be set before the next step, because LateUpdate uses it without a
    // null check.
    std::vector<float>* fills = nullptr;

protected:
    void LateUpdate() override { fills->push_back(GetGameObject().GetComponent<Image>()->FillAmount()); }
};
VANTAGE_COMPONENT(FillProbe);

// The application's first scenes: the splash (build index 0) and the game scene (1) it loads.
class AppStart : public GameScene {
public:
    explicit AppStart(double sliceBudget = 0.0) : GameScene("splash/splash.json") {
        const std::string fixtures = VANTAGE_FIXTURE_DIR;
        // The order of this list gives the build indexes, and both it and the slice budget are in
        // place before Load brings up the splash.
        GetEngine().Scenes().SetBuildList({SceneFile::Builder(fixtures + "/splash/splash.json"),
                                           SceneFile::Builder(fixtures + "/game/game.json")});
        // By default one piece a frame, so that the load spreads over many frames.
        GetEngine().Scenes().SetSliceBudget(sliceBudget);
        Load();
    }

    bool InSplash() { return ActiveScene().Name() == "splash"; }
    float Fill() { return Find("Canvas/LoadingPanel/Bar/Fill").GetComponent<Image>()->FillAmount(); }
};

TEST(Splash, TheIntroPlaysThreeSecondsThenTheBarFollowsTheGameScenesLoadUntilItTakesOver) {
    AppStart start;
    Ref<SfxHandler> sound = SfxHandler::Instance;
    ASSERT_TRUE(sound) << "the sound manager comes with the splash";
    EXPECT_EQ(Screen::SleepTimeout(), Screen::kNeverSleep);
    std::vector<float> drawn;
    start.Find("Canvas/LoadingPanel/Bar/Fill").AddComponent<FillProbe>().fills = &drawn;
    start.Step();
    EXPECT_FALSE(start.ScriptedInput().CursorVisible()) << "nothing to press while the intro plays";
    // With the one step already made this comes to three seconds in all, so the intro must still
    // be up here and gone after the next single step.
    start.StepSeconds(3.0f - SceneHarness::kFrame);
    EXPECT_TRUE(start.IsShown("Canvas/VideoImage"));
    EXPECT_FALSE(start.IsShown("Canvas/LoadingPanel"));
    start.Step();
    EXPECT_FALSE(start.IsShown("Canvas/VideoImage")) << "3 seconds after the splash started";
    EXPECT_TRUE(start.IsShown("Canvas/LoadingPanel"));
    EXPECT_TRUE(start.ScriptedInput().CursorVisible());
    EXPECT_EQ(start.AnalyticsReports().Starts(), 1) << "the analytics service was started";
    EXPECT_FLOAT_EQ(start.Fill(), 0.0f);

    // Kept only to compare addresses. The splash may be destroyed once the game scene is active,
    // so nothing is read through this pointer.
    Scene* splash = &start.ActiveScene();
    int replacements = 0;
    int loadingFrames = 0;
    // The cap of 3000 frames makes a load that never ends fail at the assertion below instead of
    // hanging the test.
    for (int frame = 0; frame < 3000 && replacements == 0; ++frame) {
        start.Step();
        if (&start.ActiveScene() != splash) {
            ++replacements;
            break;
        }
        ++loadingFrames;
        EXPECT_TRUE(start.IsShown("Canvas/LoadingPanel"));
    }
    ASSERT_EQ(replacements, 1);
    EXPECT_GT(loadingFrames, 50) << "the game scene was built over many frames";
    ASSERT_FALSE(drawn.empty());
    for (std::size_t i = 1; i < drawn.size(); ++i) {
        EXPECT_GE(drawn[i], drawn[i - 1]) << "the bar only rises; frame " << i;
    }
    EXPECT_FLOAT_EQ(drawn.back(), 1.0f) << "the full bar is drawn in the frame before the game takes over";
    EXPECT_EQ(start.ActiveScene().Name(), "game");
    start.StepSeconds(1.0f);
    EXPECT_EQ(start.ActiveScene().Name(), "game") << "replaced once";
    EXPECT_TRUE(start.IsShown("Canvas/MM_Panel")) << "a fresh start opens the main menu";
    EXPECT_EQ(SfxHandler::Instance.Get(), sound.Get()) << "the splash's sound manager survived the load";
    EXPECT_TRUE(sound->IsMusicAlreadyPlaying());
    int managers = 0;
    // The surviving manager lives outside the game scene, so the persistent scene is searched as
    // well. Each root gets a fresh vector, which keeps earlier finds out of its count.
    for (Scene* scene : {&start.ActiveScene(), &start.GetEngine().Scenes().PersistentScene()}) {
        for (GameObject* root : scene->Roots()) {
            std::vector<SfxHandler*> found;
            root->GetComponentsInChildren(found);
            managers += static_cast<int>(found.size());
        }
    }
    EXPECT_EQ(managers, 1) << "the game scene's copy removed itself";
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(start.LogLines().empty()) << start.LogLines().front();
}

TEST(Splash, TheLoadingScreenComesAtThreeSecondsWhateverTheVideosLength) {
    for (float length : {1.0f, 3.0f, 6.0f}) {
        AppStart start;
        start.Find("Canvas/VideoImage").GetComponent<VideoPlayer>()->SetLength(length);
        start.StepSeconds(3.0f);
        EXPECT_FALSE(start.IsShown("Canvas/LoadingPanel")) << length;
        start.Step();
        EXPECT_TRUE(start.IsShown("Canvas/LoadingPanel")) << length;
    }
}

TEST(Splash, WithoutAReadyAnalyticsServiceTheLoadingScreenWaitsWithAnEmptyBar) {
    // The scene manager's normal budget replaces the one piece a frame, so that ten seconds are
    // enough for the whole load once it begins.
    AppStart start(SceneManager::kDefaultSliceBudget);
    start.AnalyticsReports().SetReady(false);
    start.StepSeconds(10.0f);
    EXPECT_TRUE(start.InSplash());
    EXPECT_TRUE(start.IsShown("Canvas/LoadingPanel"));
    EXPECT_FLOAT_EQ(start.Fill(), 0.0f);
    start.AnalyticsReports().SetReady(true);
    start.StepSeconds(10.0f);
    EXPECT_FALSE(start.InSplash()) << "the load begins once the service is ready";
}

TEST(Splash, TheIntroShowsItsPicturesInTurn) {
    AppStart start;
    VideoPlayer& video = *start.Find("Canvas/VideoImage").GetComponent<VideoPlayer>();
    Image& surface = *start.Find("Canvas/VideoImage").GetComponent<Image>();
    std::vector<std::string> shown;
    // 180 frames are three seconds at 60 a second; at 12 pictures a second each stays for 5
    // frames, and 180 / 5 gives 36. A name is noted only when it differs from the last one, so a
    // return to an earlier picture would add an entry and break the count.
    for (int frame = 0; frame < 180; ++frame) {
        start.Step();
        const std::string name = surface.GetSprite()->name;
        if (shown.empty() || shown.back() != name) {
            shown.push_back(name);
        }
    }
    EXPECT_EQ(shown.size(), 36u) << "36 pictures at 12 a second";
    EXPECT_EQ(shown.front(), "intro0");
    EXPECT_EQ(shown.back(), "intro35");
    EXPECT_EQ(video.FrameIndex(), 35);
}

}  // namespace
