/*
 * Checks how scenes named in a build list replace one another: at once, at the end of a frame, or
 * in the background over several frames. The helpers register small scenes whose builders create
 * marked objects, some of which throw partway, and the tests then step the harness and look at the
 * active scene, the load's progress and the log. Throughout, the running scene stays until its
 * successor is completely built, and a failed build changes nothing but the log and the reported
 * error.
 */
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
// Build indices follow the list: 0 is Menu, 1 is Game, 2 is Broken. The Menu builder keeps the
// journal pointer, so the vector must outlive later loads; tests that pass null never load Menu.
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
             // Created before the throw, so there is a half-built scene to be discarded.
             s.CreateObject("Half");
             throw LoadError("Broken.json: object Half: bad");
         }},
    });
}

TEST(SceneManager, LoadReplacesTheSceneAtFrameEndAndKeepsMarkedObjects) {
    std::vector<std::string> journal;
    SceneHarness h;
    BuildList(h, &journal);
    h.GetEngine().Scenes().LoadSceneNow(0);
    // Awake is in the journal although the builder attaches it after AddComponent: objects wake
    // once the builder has returned.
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
    // A kept object does not join the new scene; it belongs to the persistent one.
    EXPECT_EQ(&kept->GetScene(), &h.GetEngine().Scenes().PersistentScene());
}

TEST(SceneManager, AFailingSceneLeavesTheOldOneInPlace) {
    SceneHarness h;
    BuildList(h, nullptr);
    // Puts a known scene in place, so the test can tell whether the failure disturbed it.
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
    // The text of the LoadError comes back unchanged, without the scene name that the log puts in
    // front of it.
    EXPECT_EQ(h.GetEngine().Scenes().LoadSceneNow(2), "Broken.json: object Half: bad");
    EXPECT_EQ(h.ActiveScene().Name(), "Game");
    // An index past the three entries is reported the same way and does not throw.
    EXPECT_EQ(h.GetEngine().Scenes().LoadSceneNow(7), "no scene with build index 7");
}

// A build of `pieces` objects, one a piece, each with a recorder; the piece numbered `faultAt` throws.
class CountedBuild : public SceneBuildSteps {
public:
    // A faultAt of -1 never matches, because done_ starts at 0 and only rises.
    CountedBuild(int pieces, std::vector<std::string>* journal, int faultAt)
        : pieces_(pieces), journal_(journal), faultAt_(faultAt) {}

    // Builds one piece a call and returns whether more remain: four pieces give true three times,
    // then false. The fault check comes before the object is made, so a faultAt of 2 leaves
    // exactly two pieces behind.
    bool Next(Scene& scene) override {
        if (done_ == faultAt_) {
            throw LoadError("piece " + std::to_string(done_) + " is broken");
        }
        Recorder& r = scene.CreateObject("Piece" + std::to_string(done_)).AddComponent<Recorder>();
        r.journal = journal_;
        r.label = "piece" + std::to_string(done_);
        return ++done_ < pieces_;
    }
    // Goes up by 0.25 a piece when there are four. The division needs pieces_ to be above zero.
    float Done() const override { return static_cast<float>(done_) / static_cast<float>(pieces_); }

private:
    int pieces_;
    int done_ = 0;
    std::vector<std::string>* journal_;
    int faultAt_;
};

// Pieces has both a whole builder and a stepwise one, and the whole one fails the test if a
// background load calls it. Whole has no stepwise builder. Menu is loaded at the end so that there
// is a running scene to replace.
void PiecesList(SceneHarness& h, std::vector<std::string>* journal, int faultAt = -1) {
    h.GetEngine().Scenes().SetBuildList({
        {"Menu", [](Scene& s) { s.CreateObject("MenuThing").AddComponent<Recorder>(); }},
        {"Pieces", [](Scene&) { FAIL() << "a background load builds in pieces"; },
         [journal, faultAt] { return std::make_unique<CountedBuild>(4, journal, faultAt); }},
        {"Whole", [](Scene& s) { s.CreateObject("WholeThing"); }},
    });
    h.GetEngine().Scenes().LoadSceneNow(0);
}

TEST(SceneManager, ABackgroundLoadBuildsInSlicesAndReplacesTheSceneOnceComplete) {
    std::vector<std::string> journal;
    SceneHarness h;
    PiecesList(h, &journal);
    // Refers into the Menu scene, so it is good only until the swap.
    Recorder& menu = *h.ActiveScene().Find("MenuThing")->GetComponent<Recorder>();
    h.GetEngine().Scenes().SetSliceBudget(0.0);  // one piece a frame
    auto load = h.GetEngine().Scenes().LoadSceneAsync(1);
    EXPECT_FLOAT_EQ(load->Progress(), 0.0f);
    const float expected[] = {0.25f, 0.5f, 0.75f, 1.0f};
    for (float progress : expected) {
        h.Step();
        EXPECT_FLOAT_EQ(load->Progress(), progress);
        EXPECT_FALSE(load->IsDone());
        EXPECT_EQ(h.ActiveScene().Name(), "Menu") << "the running scene goes on";
        EXPECT_TRUE(journal.empty()) << "nothing of the new scene wakes before the swap";
    }
    // Copied while the recorder still exists; the next step destroys it together with its scene.
    const int menuUpdates = menu.updates;
    EXPECT_GE(menuUpdates, 4);
    h.Step();
    EXPECT_TRUE(load->IsDone()) << "the frame after the build completed";
    EXPECT_EQ(h.ActiveScene().Name(), "Pieces");
    EXPECT_EQ(h.ActiveScene().ObjectCount(), 4);
    // All the pieces wake at the swap, in the order they were built, each finishing Awake and
    // OnEnable before the next begins.
    EXPECT_EQ(journal, (std::vector<std::string>{"piece0.Awake", "piece0.OnEnable", "piece1.Awake",
                                                 "piece1.OnEnable", "piece2.Awake", "piece2.OnEnable",
                                                 "piece3.Awake", "piece3.OnEnable"}));

    // Within a budget that holds every piece, the build takes one frame and the swap the next.
    h.GetEngine().Scenes().SetSliceBudget(1.0);
    auto quick = h.GetEngine().Scenes().LoadSceneAsync(1);
    h.Step();
    EXPECT_FLOAT_EQ(quick->Progress(), 1.0f);
    EXPECT_FALSE(quick->IsDone());
    h.Step();
    EXPECT_TRUE(quick->IsDone());
}

TEST(SceneManager, ABuildWithoutPiecesLoadsInTheBackgroundInOne) {
    SceneHarness h;
    PiecesList(h, nullptr);
    auto load = h.GetEngine().Scenes().LoadSceneAsync(2);
    // The whole build runs in this one frame, so progress goes straight to 1; the swap still waits
    // for the next frame.
    h.Step();
    EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
    EXPECT_EQ(h.ActiveScene().Name(), "Menu");
    h.Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_TRUE(h.ActiveScene().Find("WholeThing"));
}

TEST(SceneManager, AFailedBackgroundBuildLeavesTheOldSceneAndNothingOfTheNew) {
    std::vector<std::string> journal;
    SceneHarness h;
    // Pieces 0 and 1 are built, then the third call throws.
    PiecesList(h, &journal, 2);
    std::vector<std::string> heard;
    h.GetEngine().Scenes().OnBackgroundLoadFailed([&heard](const std::string& why) { heard.push_back(why); });
    h.GetEngine().Scenes().SetSliceBudget(0.0);
    auto load = h.GetEngine().Scenes().LoadSceneAsync(1);
    // The throw comes in the third step. The two steps after it show that the build is not tried
    // again, as the log line appears once.
    h.Step(5);
    EXPECT_TRUE(load->Failed());
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(load->Error(), "piece 2 is broken");
    EXPECT_EQ(h.CountLog("scene Pieces not loaded: piece 2 is broken"), 1);
    EXPECT_EQ(h.ActiveScene().Name(), "Menu");
    EXPECT_TRUE(journal.empty()) << "the two pieces built never woke, and are gone";

    // A bad index yields a load object that has already failed, without a frame passing, so
    // callers get something to ask for the error.
    auto missing = h.GetEngine().Scenes().LoadSceneAsync(7);
    EXPECT_TRUE(missing->Failed());
    EXPECT_EQ(missing->Error(), "no scene with build index 7");
    // The listener hears of both kinds of failure, the broken build and the refused index, in the
    // order they happened.
    EXPECT_EQ(heard, (std::vector<std::string>{"piece 2 is broken", "no scene with build index 7"}));
    EXPECT_EQ(h.CountLog("scene load refused: no scene with build index 7"), 1);
}

TEST(SceneManager, OneBackgroundLoadAtATime) {
    SceneHarness h;
    PiecesList(h, nullptr);
    h.GetEngine().Scenes().SetSliceBudget(0.0);
    auto first = h.GetEngine().Scenes().LoadSceneAsync(1);
    h.Step();
    auto second = h.GetEngine().Scenes().LoadSceneAsync(2);
    // The refused request hands back the load that is already running, so its caller ends up
    // waiting for scene 1 and not scene 2.
    EXPECT_EQ(second, first);
    EXPECT_EQ(
        h.CountLog("background load of build index 2 refused: the load of build index 1 is still running"),
        1);
    // One piece was built before the second request; three more steps finish the build and the
    // fourth swaps the scenes.
    h.Step(4);
    EXPECT_TRUE(first->IsDone());
    EXPECT_EQ(h.ActiveScene().Name(), "Pieces");
}

TEST(SceneManager, ReloadingTheActiveSceneByIndexBuildsItAfresh) {
    SceneHarness h;
    BuildList(h, nullptr);
    h.GetEngine().Scenes().LoadSceneNow(1);
    // Tied to this one object, so it can tell the old GameThing from a new one of the same name.
    Ref<GameObject> before(h.ActiveScene().Find("GameThing"));
    h.GetEngine().Scenes().LoadScene(h.ActiveScene().BuildIndex());
    h.Step();
    EXPECT_FALSE(before);
    EXPECT_TRUE(h.ActiveScene().Find("GameThing"));
}

}  // namespace
