/*
 * Follows components and objects from creation to destruction and checks which hooks run, in what
 * order and in which frame. Recorders write their label and hook name into a journal owned by the
 * test, and the tests compare that journal after switching objects or components and stepping the
 * harness. Clearing the journal between phases confines a comparison to what happened since. The
 * remaining checks cover references, component lookup along the hierarchy and the per-type record
 * of which frame hooks are used.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"
#include "support/SceneHarness.h"
#include "support/TestComponents.h"

using namespace vantage;
using namespace vantage::test;

namespace {
// The journal is attached after AddComponent returns. On an active object Awake and OnEnable have
// run by then and go unrecorded; a test that wants to see them must make the object or a parent
// inactive first.
Recorder& AddRecorder(GameObject& object, std::vector<std::string>& journal, const std::string& label) {
    Recorder& r = object.AddComponent<Recorder>();
    r.journal = &journal;
    r.label = label;
    return r;
}

TEST(Lifecycle, HooksRunInFrameOrderAndStartWaitsForTheNextFrame) {
    std::vector<std::string> journal;
    SceneHarness h;
    GameObject& object = h.ActiveScene().CreateObject("A");
    // Switched off before the recorder is added, so that Awake waits until the journal is
    // attached.
    object.SetActive(false);
    Recorder& r = object.AddComponent<Recorder>();
    r.journal = &journal;
    EXPECT_TRUE(journal.empty()) << "an inactive object is not awake";

    object.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"rec.Awake", "rec.OnEnable"}));
    // Activation alone does not run Start; it comes in the next frame, ahead of the first Update.
    h.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"rec.Awake", "rec.OnEnable", "rec.Start", "rec.Update",
                                                 "rec.LateUpdate"}));
    journal.clear();
    object.SetActive(false);
    // Off and on again within one frame still gives both OnDisable and OnEnable, at the moment of
    // each switch.
    object.SetActive(true);
    h.Step();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"rec.OnDisable", "rec.OnEnable", "rec.Update", "rec.LateUpdate"}))
        << "Awake and Start run once";
}

TEST(Lifecycle, AComponentThatTurnsLiveFramesAfterItWasMadeStartsInTheNextFrame) {
    // One way to make a component live or not: through its object, the object's parent or its own
    // switch. The outcome must be the same for all three.
    struct Way {
        const char* name;
        std::function<void(GameObject& parent, GameObject& object, Recorder& r, bool on)> turn;
    };
    const Way ways[] = {
        {"its object", [](GameObject&, GameObject& object, Recorder&, bool on) { object.SetActive(on); }},
        {"its parent", [](GameObject& parent, GameObject&, Recorder&, bool on) { parent.SetActive(on); }},
        {"itself", [](GameObject&, GameObject&, Recorder& r, bool on) { r.SetEnabled(on); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        std::vector<std::string> journal;
        SceneHarness h;
        GameObject& parent = h.ActiveScene().CreateObject("P");
        GameObject& object = h.ActiveScene().CreateObject("A", &parent.GetTransform());
        Recorder& r = AddRecorder(object, journal, "a");
        // Switched off before the first frame, so Start is still owed when the component comes
        // back.
        way.turn(parent, object, r, false);
        // The idle frames must neither run Start nor use it up.
        h.Step(5);
        journal.clear();
        way.turn(parent, object, r, true);
        h.Step();
        EXPECT_EQ(journal, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
    }
}

TEST(Lifecycle, ParentActivationReachesChildrenAndComponentSwitches) {
    std::vector<std::string> journal;
    SceneHarness h;
    GameObject& parent = h.ActiveScene().CreateObject("P");
    GameObject& child = h.ActiveScene().CreateObject("C", &parent.GetTransform());
    // Inactive before the recorder is added, so its Awake is held back and lands in the journal.
    parent.SetActive(false);
    Recorder& r = AddRecorder(child, journal, "c");
    // ActiveSelf is the object's own switch and stays on; ActiveInHierarchy also depends on the
    // parent.
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    parent.SetActive(true);
    EXPECT_TRUE(r.IsActiveAndEnabled());
    // Turned off before any frame has run, so the journal shows neither Start nor Update.
    r.SetEnabled(false);
    h.Step();
    EXPECT_EQ(r.updates, 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.OnDisable"}));
}

TEST(Lifecycle, DestroyTakesEffectAtFrameEndAndEmptiesReferences) {
    std::vector<std::string> journal;
    SceneHarness h;
    GameObject& object = h.ActiveScene().CreateObject("A");
    GameObject& child = h.ActiveScene().CreateObject("B", &object.GetTransform());
    AddRecorder(object, journal, "a");
    AddRecorder(child, journal, "b");
    Ref<GameObject> ref(object);
    Ref<GameObject> childRef(child);
    h.Step();
    journal.clear();

    h.GetEngine().Destroy(object, 0.5f);
    // Half a second comes to thirty steps: the object is still there after 29 and gone with the
    // next one.
    h.Step(29);
    EXPECT_TRUE(ref);
    h.Step(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(h.ActiveScene().ObjectCount(), 0);
    // Exactly one OnDestroy each, also for the child, which goes because its parent does.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.OnDestroy"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b.OnDestroy"), 1);
    // Using an emptied reference throws instead of reaching freed memory.
    EXPECT_THROW(ref->SetActive(true), SceneFault);
}

TEST(Lifecycle, ComponentsFoundOnObjectParentAndChildren) {
    SceneHarness h;
    GameObject& root = h.ActiveScene().CreateObject("Root");
    GameObject& mid = h.ActiveScene().CreateObject("Mid", &root.GetTransform());
    GameObject& leaf = h.ActiveScene().CreateObject("Leaf", &mid.GetTransform());
    Recorder& onLeaf = leaf.AddComponent<Recorder>();
    FieldHolder& onRoot = root.AddComponent<FieldHolder>();
    // The search goes down two levels here, past Mid, which has no recorder.
    EXPECT_EQ(root.GetComponentInChildren<Recorder>().Get(), &onLeaf);
    EXPECT_EQ(leaf.GetComponentInParent<FieldHolder>().Get(), &onRoot);
    // Plain GetComponent looks at the object alone, although its parent and its child both carry
    // components.
    EXPECT_FALSE(mid.GetComponent<Recorder>());
    EXPECT_EQ(h.ActiveScene().Find("Root/Mid/Leaf"), &leaf);
    EXPECT_EQ(leaf.Path(), "Root/Mid/Leaf");
    // Root has one child, so index 1 is the first one out of range.
    EXPECT_THROW(root.GetTransform().GetChild(1), SceneFault);
}

// Has a Start and no frame hook of its own.
class StartOnly : public Component {
public:
    int starts = 0;

protected:
    void Start() override { ++starts; }
};
VANTAGE_COMPONENT(StartOnly);

TEST(Lifecycle, PhasesVisitOnlyTypesWithTheirHookInTheOrderComponentsWereMade) {
    std::vector<std::string> journal;
    SceneHarness h;
    GameObject& object = h.ActiveScene().CreateObject("A");
    Recorder& first = AddRecorder(object, journal, "a");
    StartOnly& quiet = object.AddComponent<StartOnly>();
    AddRecorder(object, journal, "b");
    h.Step();
    h.Step();
    const ComponentType& quietType = TypeRegistry::Of<StartOnly>();
    const ComponentType& recorderType = TypeRegistry::Of<Recorder>();
    EXPECT_EQ(quiet.starts, 1);
    // The answer belongs to the component type, not to an instance: StartOnly overrides neither
    // frame hook.
    EXPECT_FALSE(quietType.UsesHook(FramePhase::Update));
    EXPECT_FALSE(quietType.UsesHook(FramePhase::LateUpdate));
    EXPECT_TRUE(recorderType.UsesHook(FramePhase::Update));
    EXPECT_TRUE(recorderType.UsesHook(FramePhase::LateUpdate));

    // A component switched off and on again keeps its place; a late one starts in its first frame.
    journal.clear();
    first.SetEnabled(false);
    h.Step();
    first.SetEnabled(true);
    StartOnly& late = h.ActiveScene().CreateObject("B").AddComponent<StartOnly>();
    // The object is already active, so c's Awake and OnEnable run before its journal is attached
    // and are absent from the list below.
    AddRecorder(late.GetGameObject(), journal, "c");
    h.Step();
    EXPECT_EQ(late.starts, 1);
    // The first step shows b alone. In the second, c starts before any Update runs, and a comes
    // ahead of b again although it was enabled later, because order follows creation.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnDisable", "b.Update", "b.LateUpdate", "a.OnEnable",
                                                 "c.Start", "a.Update", "b.Update", "c.Update",
                                                 "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));
}

}  // namespace
