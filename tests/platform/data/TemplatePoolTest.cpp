// Template copies come back from the engine's pool after destruction: whatever happened to the last copy,
// the next one must look and behave exactly as a freshly made one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/data/AssetRegistry.h"
#include "platform/data/SceneFile.h"
#include "platform/data/Template.h"
#include "platform/data/TypeBuilder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/SceneHarness.h"

using namespace vantage;
using namespace vantage::test;

namespace {

// Shared by all probes in the process, in the order their hooks run. It outlives a single test, so
// the fixture clears it, and tests clear it again just before the calls whose hooks they compare.
std::vector<std::string> journal;

// A copy's hooks, a scene-set list, a reference into its own copy and state that only play changes.
class PoolProbe : public Component {
public:
    std::string Label;
    List<Ref<GameObject>> Parts;
    // Only Label and Parts are listed, and the scene text below fills them by name. The two
    // members after this line are left out, so a reused copy needs them put back by some other way
    // than loading its fields.
    VANTAGE_FIELDS(Label, Parts);

    int hits = 0;
    bool started = false;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        started = true;
        Note("Start");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // The label is read when the hook runs, so a probe relabelled in play writes its later entries
    // under the new label, such as "changed.OnDestroy".
    void Note(const char* hook) { journal.push_back(Label + "." + hook); }
};
VANTAGE_COMPONENT(PoolProbe);

// Shot is two objects with one probe each, so a copy adds 2 to the object count. The floor is 1
// high and centred at y = -0.5, which puts its top at y = 0; a ball of radius 0.5 therefore rests
// with its centre at 0.5.
constexpr const char* kScene = R"({
  "templates": {
    "Shot": {
      "name": "Shot",
      "components": [{"type": "PoolProbe", "Label": "shot", "Parts": ["Shot/Trail"]}],
      "children": [{"name": "Trail", "components": [{"type": "PoolProbe", "Label": "trail"}]}]
    },
    "Ball": {
      "name": "Ball",
      "components": [{"type": "Rigidbody", "Mass": 1}, {"type": "SphereCollider", "Radius": 0.5}]
    }
  },
  "objects": [
    {"name": "Floor", "transform": {"position": [0, -0.5, 0]},
     "components": [{"type": "BoxCollider", "Size": [20, 1, 20]}]}
  ]
})";

class TemplatePoolTest : public ::testing::Test {
protected:
    // The build function parses kScene each time scene 0 is loaded, so a test may load it again
    // and get the same start. It holds the engine by reference and relies on the harness outliving
    // it.
    TemplatePoolTest() {
        journal.clear();
        Engine& engine = h.GetEngine();
        engine.Scenes().SetBuildList(
            {{"pool", [&engine](Scene& scene) {
                  SceneFile::Parse(kScene, "pool.json", engine.Get<AssetRegistry>())->Build(scene);
              }}});
        engine.Scenes().LoadSceneNow(0);
    }

    Asset<Template> Resolve(const char* name) {
        return h.GetEngine().Get<AssetRegistry>().Resolve<Template>(std::string("template:") + name);
    }

    SceneHarness h;
};

// The play functions capture nothing, which is what lets a lambda be stored as a plain function
// pointer in a constant table.
struct EndCase {
    const char* name;
    // What play does to a copy before the end of the frame in which it is destroyed.
    void (*play)(Engine& engine, GameObject& shot);
    bool reused;  // whether the next copy is made from this one; else it is made anew
};

// What decides reuse here is whether the copy still has the components it was made with. Changed
// values, a changed active state and even a detached child are put right, while an added or a
// destroyed component means the next copy is made anew.
const EndCase kEnds[] = {
    {"destroyed as made", [](Engine& e, GameObject& shot) { e.Destroy(shot); }, true},
    {"state changed, then destroyed",
     [](Engine& e, GameObject& shot) {
         // Each change here has its check in the test below: hits back to 0, Label to "shot", one
         // entry in Parts, enabled, and the name, tag, layer and scale of a fresh copy.
         PoolProbe& probe = *shot.GetComponent<PoolProbe>();
         probe.hits = 5;
         probe.Label = "changed";
         probe.Parts.Clear();
         probe.SetEnabled(false);
         shot.SetName("Renamed");
         shot.SetTag("Player");
         shot.SetLayer(3);
         shot.GetTransform().SetLocalScale(glm::vec3(4.0f));
         e.Destroy(shot);
     },
     true},
    {"deactivated, then destroyed",
     [](Engine& e, GameObject& shot) {
         shot.SetActive(false);
         e.Destroy(shot);
     },
     true},
    {"its trail set free and destroyed apart",
     [](Engine& e, GameObject& shot) {
         // The trail is looked up before it loses its parent, since GetChild(0) could not find it
         // afterwards. Once detached it gets a Destroy call of its own.
         GameObject& trail = shot.GetTransform().GetChild(0).GetGameObject();
         trail.GetTransform().SetParent(nullptr);
         e.Destroy(trail);
         e.Destroy(shot);
     },
     true},
    {"a component added in play",
     [](Engine& e, GameObject& shot) {
         shot.AddComponent<BoxCollider>();
         e.Destroy(shot);
     },
     false},
    {"its component destroyed in play",
     [](Engine& e, GameObject& shot) {
         e.Destroy(*shot.GetComponent<PoolProbe>());
         // The delay lets the component go first, so the object lives on for some frames without
         // its probe.
         e.Destroy(shot, 0.1f);
     },
     false},
};

// Each case makes a copy, ends it in its own way, then makes a second copy at another place and
// compares it with what the template says.
TEST_F(TemplatePoolTest, TheNextCopyIsFreshHoweverTheLastOneEnded) {
    for (const EndCase& end : kEnds) {
        SCOPED_TRACE(end.name);
        journal.clear();
        Engine& engine = h.GetEngine();
        GameObject& first = Instantiate(Resolve("Shot"), {1, 2, 3}, glm::quat(1, 0, 0, 0));
        const Ref<GameObject> oldShot(first);
        const Ref<PoolProbe> oldProbe = first.GetComponent<PoolProbe>();
        const Ref<Transform> oldTrail(&first.GetTransform().GetChild(0));
        // One frame lets Start run, so started is true on the old copy and the later check for
        // false proves a reset.
        h.Step();
        end.play(engine, first);
        // Ten frames of 1/60 s are about 0.17 s, enough for the case that destroys its copy after
        // 0.1 s.
        h.Step(10);
        EXPECT_FALSE(oldShot) << "references to a destroyed copy are stale";
        EXPECT_FALSE(oldProbe);
        EXPECT_FALSE(oldTrail);
        const int objects = h.ActiveScene().ObjectCount();

        journal.clear();
        GameObject& next = Instantiate(Resolve("Shot"), {4, 5, 6}, glm::quat(1, 0, 0, 0));
        if (end.reused) {
            // Only the address of the destroyed copy is used. Nothing is checked for copies made
            // anew, because a new object may happen to get the same address.
            EXPECT_EQ(static_cast<void*>(&next), static_cast<void*>(&first)) << "the copy is the kept one";
        }
        EXPECT_EQ(journal,
                  (std::vector<std::string>{"shot.Awake", "shot.OnEnable", "trail.Awake", "trail.OnEnable"}))
            << "Awake and OnEnable run inside the copy, once each";
        EXPECT_EQ(h.ActiveScene().ObjectCount(), objects + 2);
        EXPECT_EQ(next.Name(), "Shot");
        EXPECT_EQ(next.Tag(), "Untagged");
        EXPECT_EQ(next.Layer(), 0);
        EXPECT_TRUE(next.ActiveInHierarchy());
        // The template lists one component, so the second one counted is the transform. A collider
        // left over from play would make it 3.
        EXPECT_EQ(next.ComponentCount(), 2);
        EXPECT_EQ(next.GetTransform().Position(), glm::vec3(4, 5, 6));
        EXPECT_EQ(next.GetTransform().LossyScale(), glm::vec3(1.0f));
        ASSERT_EQ(next.GetTransform().ChildCount(), 1);
        GameObject& trail = next.GetTransform().GetChild(0).GetGameObject();
        EXPECT_EQ(trail.Name(), "Trail");
        EXPECT_EQ(trail.GetTransform().Position(), glm::vec3(4, 5, 6));

        PoolProbe& probe = *next.GetComponent<PoolProbe>();
        EXPECT_TRUE(probe.Enabled());
        EXPECT_EQ(probe.Label, "shot");
        EXPECT_EQ(probe.hits, 0);
        EXPECT_FALSE(probe.started);
        ASSERT_EQ(probe.Parts.Count(), 1);
        EXPECT_EQ(probe.Parts[0].Get(), &trail) << "paths in a copy name its own objects";
        // The old reference and the new copy may now share an address, so comparing addresses
        // alone would wrongly bring the reference back to life.
        EXPECT_FALSE(oldShot) << "a reused copy is not reached through the old references";
        EXPECT_FALSE(oldProbe);

        h.Step();
        EXPECT_TRUE(probe.started) << "Start waits for the next frame, as for a new copy";
        // DestroyNow runs the hooks within the call, so the journal can be read without another
        // step. The child's hook comes after its parent's.
        engine.DestroyNow(next);
        EXPECT_EQ(journal.back(), "trail.OnDestroy");
    }
}

TEST_F(TemplatePoolTest, DestructionHooksRunAsForAnyObject) {
    GameObject& shot = Instantiate(Resolve("Shot"));
    h.Step();
    journal.clear();
    h.GetEngine().Destroy(shot);
    h.Step();
    // Both objects are disabled before either is destroyed, parent first in each round.
    EXPECT_EQ(journal, (std::vector<std::string>{"shot.OnDisable", "trail.OnDisable", "shot.OnDestroy",
                                                 "trail.OnDestroy"}));
    // The pool counts objects, not copies: one Shot with its Trail makes 2.
    EXPECT_EQ(h.GetEngine().Pool().KeptCount(), 2);
    EXPECT_EQ(h.ActiveScene().Find("Shot"), nullptr);
}

TEST_F(TemplatePoolTest, ObjectsMadeByCodeAndSceneObjectsAreNeverKept) {
    h.GetEngine().Destroy(h.ActiveScene().CreateObject("Made"));
    h.GetEngine().Destroy(*h.ActiveScene().Find("Floor"));
    h.Step();
    EXPECT_EQ(h.GetEngine().Pool().KeptCount(), 0);
}

TEST_F(TemplatePoolTest, LoadingASceneLetsTheKeptCopiesGo) {
    h.GetEngine().Destroy(Instantiate(Resolve("Shot")));
    h.Step();
    ASSERT_EQ(h.GetEngine().Pool().KeptCount(), 2);
    h.GetEngine().Scenes().LoadSceneNow(0);
    EXPECT_EQ(h.GetEngine().Pool().KeptCount(), 0);
}

// A reused body and collider must fall and land exactly as new ones do, whatever was done to the old ones.
TEST_F(TemplatePoolTest, AReusedBodyFallsAndLandsAsANewOne) {
    // Records the height after each of 90 frames, 1.5 s of game time, which covers the fall and
    // the landing.
    const auto fall = [&](GameObject& ball) {
        std::vector<float> heights;
        for (int i = 0; i < 90; ++i) {
            h.Step();
            heights.push_back(ball.GetTransform().Position().y);
        }
        return heights;
    };
    GameObject& first = Instantiate(Resolve("Ball"), {0, 3, 0}, glm::quat(1, 0, 0, 0));
    const std::vector<float> fresh = fall(first);
    EXPECT_NEAR(fresh.back(), 0.5f, 0.02f) << "it rests on the floor";

    Rigidbody& body = *first.GetComponent<Rigidbody>();
    // Any of these left in place would show in the second fall: a frozen body stays at 3, one
    // without gravity does not drop, and a radius of 2 rests at 2 instead of 0.5.
    body.SetConstraints(RigidbodyConstraints::FreezeAll);
    body.SetVelocity({0, 0, 9});
    body.SetUseGravity(false);
    first.GetComponent<SphereCollider>()->SetRadius(2.0f);
    h.GetEngine().Destroy(first);
    // Six frames make five fixed steps: the next copy starts at the same point of the fixed-step cycle.
    h.Step(6);

    GameObject& next = Instantiate(Resolve("Ball"), {0, 3, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(&next, static_cast<const void*>(&first));
    // The heights are compared exactly, frame by frame with no tolerance, so even a small leftover
    // of motion or a shifted fixed step fails.
    EXPECT_EQ(fall(next), fresh);
}

}  // namespace
