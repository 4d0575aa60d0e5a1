/*
 * Loads scene files at once and in the background and checks that both give the same scene or
 * refuse with the same message. A file is parsed and checked as a whole before its objects are
 * built, so a refused one leaves the running scene and the asset registry untouched.
 * ExpectValidScene and kBadCases are shared by the two ways of loading, which keeps them held to
 * one standard. The remaining tests copy templates with Instantiate and look at what a failed file
 * leaves behind.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/data/AssetRegistry.h"
#include "platform/data/LoadError.h"
#include "platform/data/SceneFile.h"
#include "platform/data/Template.h"
#include "support/SceneHarness.h"
#include "support/TempFolder.h"
#include "support/TestComponents.h"

using namespace vantage;
using namespace vantage::test;

namespace {
class SceneFileTest : public ::testing::Test {
protected:
    void LoadFixture(const std::string& name) {
        const std::string path = std::string(VANTAGE_FIXTURE_DIR) + "/loader/" + name;
        h.GetEngine().Scenes().SetBuildList({SceneFile::Builder(path)});
        h.GetEngine().Scenes().LoadSceneNow(0);
    }

    // Only parses and never builds, so the current scene stays as it is. The text returned on
    // success matches none of the expected messages, and a file wrongly accepted therefore fails
    // the test that asked.
    std::string Error(const std::string& text) {
        try {
            SceneFile::Parse(text, "bad.json", h.GetEngine().Get<AssetRegistry>());
        } catch (const LoadError& e) {
            return e.what();
        }
        return "(loaded)";
    }

    SceneHarness h;
};

// What valid.json holds, however it was loaded.
void ExpectValidScene(Scene& scene) {
    EXPECT_EQ(scene.Name(), "valid");
    GameObject* manager = scene.Find("Manager");
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->Tag(), "GameController");
    FieldHolder& f = *manager->GetComponent<FieldHolder>();
    EXPECT_EQ(f.Count, 3);
    EXPECT_FLOAT_EQ(f.Speed, 2.5f);
    EXPECT_TRUE(f.Flag);
    EXPECT_EQ(f.Label, "Task No ");
    EXPECT_EQ(f.Numbers.Count(), 3);
    EXPECT_EQ(f.Numbers[2], 3);
    // Comparing addresses shows that the path led to the very object in this scene, not to another
    // one with equal values.
    EXPECT_EQ(f.Target.Get(), scene.Find("World/Player"));
    EXPECT_EQ(&f.Spot->GetGameObject(), scene.Find("World/Player/Hand"));
    // The file names an object, and the field's type picks the component on it; an object without
    // such a component is refused, as one of the bad cases shows.
    EXPECT_EQ(f.Listener.Get(), scene.Find("World/Player")->GetComponent<Recorder>().Get());
    EXPECT_FALSE(f.Items[1]);
    EXPECT_TRUE(f.awakeSawTarget) << "every field is set before Awake";

    GameObject& player = *f.Target;
    EXPECT_FALSE(player.ActiveSelf());
    EXPECT_EQ(player.Layer(), 8);
    EXPECT_FALSE(player.GetComponent<Recorder>()->Enabled());
    EXPECT_EQ(player.GetComponent<Recorder>()->label, "player");
    EXPECT_NEAR(scene.Find("World/Player/Hand")->GetTransform().LossyScale().x, 2.0f, 1e-6f);

    GameObject* placed = scene.Find("World/Placed");
    ASSERT_NE(placed, nullptr);
    FieldHolder& copy = *placed->GetComponent<FieldHolder>();
    EXPECT_EQ(copy.Count, 7) << "a copy's own values override the template's";
    // Were the paths read from the scene's root instead, every copy would point at the same
    // object, or at none.
    EXPECT_EQ(copy.Target.Get(), placed) << "template paths are read from the copy's root";
    EXPECT_EQ(&copy.Spot->GetGameObject(), placed->FindChild("Tip"));
}

TEST_F(SceneFileTest, LoadsObjectsFieldsAndReferences) {
    LoadFixture("valid.json");
    ExpectValidScene(h.ActiveScene());
}

TEST_F(SceneFileTest, ABackgroundLoadBuildsTheSameSceneOnePieceAFrame) {
    const std::string path = std::string(VANTAGE_FIXTURE_DIR) + "/loader/valid.json";
    // Scene 0 only makes Old, a marker that shows which scene is active while scene 1 loads.
    h.GetEngine().Scenes().SetBuildList(
        {{"Before", [](Scene& s) { s.CreateObject("Old"); }}, SceneFile::Builder(path)});
    h.GetEngine().Scenes().LoadSceneNow(0);
    // With no time to spend, each frame still does one piece of work and then stops, so the number
    // of steps counts the pieces.
    h.GetEngine().Scenes().SetSliceBudget(0.0);
    auto load = h.GetEngine().Scenes().LoadSceneAsync(1);
    int frames = 0;
    // The limit of 200 frames turns a load that never finishes into a failed check instead of a
    // test that hangs.
    for (float last = 0.0f; !load->IsDone() && frames < 200; ++frames) {
        h.Step();
        EXPECT_GE(load->Progress(), last);
        last = load->Progress();
        if (!load->IsDone()) {
            EXPECT_TRUE(h.ActiveScene().Find("Old")) << "the old scene runs until the build is complete";
        }
    }
    ASSERT_TRUE(load->IsDone());
    EXPECT_GT(frames, 10) << "one piece a frame: read, parse, check, objects and fields apart";
    ExpectValidScene(h.ActiveScene());

    // A second load builds from the definitions the first one kept: objects and fields only.
    auto again = h.GetEngine().Scenes().LoadSceneAsync(1);
    int rebuildFrames = 0;
    for (; !again->IsDone() && rebuildFrames < 200; ++rebuildFrames) {
        h.Step();
    }
    // Reading, parsing and checking are not repeated, so the second load must take fewer frames
    // than the first.
    EXPECT_LT(rebuildFrames, frames);
    ExpectValidScene(h.ActiveScene());
}

TEST_F(SceneFileTest, InstantiateBuildsAFreshCopyAwakeButNotStarted) {
    LoadFixture("valid.json");
    auto bullet = h.GetEngine().Get<AssetRegistry>().Resolve<Template>("template:Bullet");
    GameObject& first = Instantiate(bullet, {5, 0, 0}, glm::quat(1, 0, 0, 0));
    GameObject& second = Instantiate(bullet);
    EXPECT_NE(&first, &second);
    FieldHolder& f = *first.GetComponent<FieldHolder>();
    EXPECT_TRUE(f.IsActiveAndEnabled());
    // The reference leads to the copy itself, so two bullets never share a target.
    EXPECT_EQ(f.Target.Get(), &first);
    // The root is placed at x = 5 without rotation, so the 5 comes from the call and the 1 in z is
    // the Spot's own offset inside the template.
    EXPECT_NEAR(f.Spot->Position().x, 5.0f, 1e-5f);
    EXPECT_NEAR(f.Spot->Position().z, 1.0f, 1e-5f);

    auto squad = h.GetEngine().Get<AssetRegistry>().Resolve<Template>("template:Squad");
    GameObject& group = Instantiate(squad);
    GameObject* round = group.FindChild("Round");
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->GetComponent<FieldHolder>()->Target.Get(), round)
        << "nested copies keep their own scope";
}

// The message is searched for inside the whole error, so a case may give just the part that
// matters to it.
struct BadScene {
    const char* text;
    const char* message;
};

const BadScene kBadCases[] = {
    {"[1,", "bad.json: not valid JSON at line 1, column 4: syntax error"},
    {"[1e99999]", "bad.json: not valid JSON: number overflow parsing '1e99999'"},
    {"{\n  \"objects\": [\n    {\"name\": \"A\",}\n  ]\n}",
     "bad.json: not valid JSON at line 3, column 18: "},
    {R"({"objects":[{"name":"A","components":[{"type":"Nope"}]}]})",
     "bad.json: object A: unknown component type \"Nope\""},
    {R"({"objects":[{"name":"A","children":[{"name":"B","components":[{"type":"FieldHolder","Cnt":1}]}]}]})",
     "bad.json: object A/B, component FieldHolder: unknown field Cnt"},
    {R"({"objects":[{"name":"A","components":[{"type":"FieldHolder","Count":"3"}]}]})",
     "bad.json: object A, component FieldHolder, field Count: expected int, got string \"3\" (int "
     "wanted)"},
    {R"({"objects":[{"name":"A","components":[{"type":"FieldHolder","Count":1.5}]}]})",
     "field Count: expected int, got number 1.5"},
    {R"({"objects":[{"name":"A","components":[{"type":"FieldHolder","Target":"A/Missing"}]}]})",
     "bad.json: object A, component FieldHolder, field Target: reference to nothing: no object "
     "A/Missing"},
    {R"({"objects":[{"name":"A","components":[{"type":"FieldHolder","Listener":"A"}]}]})",
     "field Listener: object A has no component for a test::Recorder reference"},
    {R"({"objects":[{"name":"A","components":[{"type":"FieldHolder","Items":["A", 4]}]}]})",
     "field Items: element 1: expected reference"},
    {R"({"templates":{"T":{"name":"T","children":[{"template":"T"}]}}})",
     "bad.json: template T: contains itself"},
    {R"({"objects":[{"name":"A","colour":1}]})", "bad.json: object A: unknown key \"colour\""},
    {R"({"objects":[{"name":"A","layer":40}]})", "layer must be a whole number from 0 to 31"},
    {R"({"assets":{"nonsense":{}}})", "unknown asset kind \"nonsense\""},
    {R"({"assets":{"material":{"water":{"textures":{"_BumpMap":{"offset":[1]}}}}}})",
     "bad.json: asset material:water: material water: textures: _BumpMap: offset: expected vector2"},
    {R"({"assets":{"mesh":{"ramp":{"vertices":[[0,0,0]],"indices":[0,0,0],"normal":[]}}}})",
     "bad.json: asset mesh:ramp: mesh ramp: unknown field normal of mesh"},
    {R"({"templates":{"T":{"name":"T","components":[{"type":"FieldHolder","Target":"T/None"}]}}})",
     "bad.json: template T, object T, component FieldHolder, field Target: reference to nothing"},
    {R"({"objects":[{"name":"A","components":[{"type":"FieldHolder","Numbers":[1,2147483648]}]}]})",
     "element 1: int out of range"},
};

TEST_F(SceneFileTest, RefusesWholeFilesNamingFileObjectAndField) {
    for (const BadScene& c : kBadCases) {
        EXPECT_NE(Error(c.text).find(c.message), std::string::npos)
            << c.text << "\n  gave: " << Error(c.text);
    }
    // The brackets are balanced and would be valid JSON; the depth of 500 alone is refused, which
    // bounds the recursion of code that walks the document.
    EXPECT_NE(Error(std::string(500, '[') + std::string(500, ']')).find("nested deeper"), std::string::npos);
}

TEST_F(SceneFileTest, ABackgroundLoadRefusesTheSameFilesWithTheSameMessages) {
    TempFolder folder;
    for (const BadScene& c : kBadCases) {
        const std::filesystem::path file = folder / "bad.json";
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the loader opens the file. Its name, bad.json, is what lets the messages
        // shared with the other test match.
        std::ofstream(file) << c.text;
        // A new engine for each case keeps the log count and the asset registry free of what
        // earlier cases left.
        SceneHarness loader;
        loader.GetEngine().Scenes().SetBuildList(
            {{"Before", [](Scene& s) { s.CreateObject("Old"); }}, SceneFile::Builder(file)});
        loader.GetEngine().Scenes().LoadSceneNow(0);
        loader.GetEngine().Scenes().SetSliceBudget(0.0);
        auto load = loader.GetEngine().Scenes().LoadSceneAsync(1);
        for (int frame = 0; frame < 100 && !load->Failed(); ++frame) {
            loader.Step();
        }
        EXPECT_TRUE(load->Failed()) << c.text;
        EXPECT_FALSE(load->IsDone());
        // Exactly one log entry: a load that has failed is not tried or reported again on later
        // frames.
        EXPECT_EQ(loader.CountLog(c.message), 1) << c.text;
        EXPECT_NE(load->Error().find(c.message), std::string::npos)
            << c.text << "\n  gave: " << load->Error();
        EXPECT_TRUE(loader.ActiveScene().Find("Old"));
        EXPECT_EQ(loader.ActiveScene().ObjectCount(), 1) << "nothing of the broken scene is left";
        // Some of the cases define a template T before they go wrong, and it must not stay behind
        // in the registry.
        EXPECT_FALSE(loader.GetEngine().Get<AssetRegistry>().Find<Template>("template", "T"));
    }
}

TEST_F(SceneFileTest, AFailedFileDefinesNothingAndLeavesTheSceneAsItWas) {
    LoadFixture("valid.json");
    // The template is sound and only the object is bad, so this fails if definitions are
    // registered before the whole file has been checked.
    const std::string bad =
        R"({"templates":{"Extra":{"name":"Extra"}},"objects":[{"name":"A","components":[{"type":"Nope"}]}]})";
    EXPECT_NE(Error(bad), "(loaded)");
    EXPECT_FALSE(h.GetEngine().Get<AssetRegistry>().Find<Template>("template", "Extra"));
    EXPECT_TRUE(h.ActiveScene().Find("Manager"));
}

TEST_F(SceneFileTest, AFileThatIsNotJsonIsNamedByItsPathWithTheLineAndColumn) {
    const std::string path = std::string(VANTAGE_FIXTURE_DIR) + "/loader/truncated.json";
    h.GetEngine().Scenes().SetBuildList({SceneFile::Builder(path)});
    const std::string error = h.GetEngine().Scenes().LoadSceneNow(0);
    // Searching backwards from position 0 can match only at the start, so the error has to begin
    // with the full path.
    EXPECT_EQ(error.rfind(path + ": not valid JSON at line 4, column 1: ", 0), 0u) << error;
}

}  // namespace
