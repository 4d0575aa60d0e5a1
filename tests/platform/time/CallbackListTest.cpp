/*
 * Checks the order in which a CallbackList calls its entries and what becomes of entries that are
 * removed, added or orphaned. Member components append their names to one shared vector, so a
 * comparison with that vector shows who was called and in which order.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"
#include "platform/time/CallbackList.h"
#include "support/SceneHarness.h"

using namespace vantage;
using namespace vantage::test;

namespace {
class Member : public Component {
public:
    void Hear() {
        order->push_back(name);
        // Runs after the name is recorded, so a hook that changes the list cannot hide the call
        // that triggered it.
        if (onHear) {
            onHear();
        }
    }
    void Other() { order->push_back(name + "!"); }
    std::vector<std::string>* order = nullptr;
    std::string name;
    std::function<void()> onHear;
};
VANTAGE_COMPONENT(Member);

Member& MakeMember(SceneHarness& h, const std::string& name, std::vector<std::string>& order) {
    Member& m = h.ActiveScene().CreateObject(name).AddComponent<Member>();
    m.order = &order;
    m.name = name;
    return m;
}

TEST(CallbackList, RaisesInOrderAddedAndRemovesByOwnerAndOperation) {
    // Declared before the harness so that it outlives the members, which keep a pointer to it.
    std::vector<std::string> order;
    SceneHarness h;
    Member& a = MakeMember(h, "a", order);
    Member& b = MakeMember(h, "b", order);
    CallbackList list;
    list.Add(b, &Member::Hear);
    list.Add(a, &Member::Hear);
    list.Add(a, &Member::Other);
    list.Raise();
    list.Remove(a, &Member::Hear);
    // Removing an entry that is already gone is harmless; b's Hear and a's Other stay.
    list.Remove(a, &Member::Hear);
    list.Raise();
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "a!", "b", "a!"}));
    EXPECT_EQ(list.Count(), 2);
}

TEST(CallbackList, ChangesDuringARaiseTakeEffectSafely) {
    std::vector<std::string> order;
    SceneHarness h;
    Member& a = MakeMember(h, "a", order);
    Member& b = MakeMember(h, "b", order);
    Member& c = MakeMember(h, "c", order);
    CallbackList list;
    a.onHear = [&] {
        list.Remove(b, &Member::Hear);
        list.Add(c, &Member::Hear);
    };
    list.Add(a, &Member::Hear);
    list.Add(b, &Member::Hear);
    list.Raise();
    EXPECT_EQ(order, (std::vector<std::string>{"a"}))
        << "b removed before its turn, c added for the next raise";
    order.clear();
    // Without this the second raise would run the hook again and add c once more.
    a.onHear = nullptr;
    list.Raise();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c"}));
}

TEST(CallbackList, DropsMembersWhoseComponentIsGone) {
    std::vector<std::string> order;
    SceneHarness h;
    Member& a = MakeMember(h, "a", order);
    MakeMember(h, "b", order);
    CallbackList list;
    list.Add(a, &Member::Hear);
    h.GetEngine().Destroy(a.GetGameObject());
    h.Step();
    list.Raise();
    EXPECT_TRUE(order.empty());
    // No Remove was called: the entry went because its component did.
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(h.LogLines().empty());
}

}  // namespace
