/*
 * Registers a component whose Describe lists its fields and operations through TypeBuilder, then
 * adds it to an object and drives it by operation name. CallOperation returns whether a call was
 * made, and the test reads the public members to see its effect.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/data/TypeBuilder.h"

using namespace vantage;

namespace {
struct Sample {
    int Count = 0;
    List<float> Weights;
    VANTAGE_FIELDS(Count, Weights);
};

class Door : public Component {
public:
    static void Describe(ComponentType& type) {
        TypeBuilder<Door>(type)
            .Field("Speed", &Door::Speed)
            .Field("Data", &Door::Data)
            .Field("Target", &Door::Target)
            .Op("Open", &Door::Open)
            .Op("SetSpeed", &Door::SetSpeed)
            .Op("Name", &Door::Name)
            .Op("IsOpen", &Door::IsOpen);
    }
    void Open() { opened = true; }
    void SetSpeed(float s) { Speed = s; }
    void Name(const std::string& n) { name = n; }
    bool IsOpen() const { return opened; }
    float Speed = 0;
    Sample Data;
    Ref<Transform> Target;
    bool opened = false;
    std::string name;
};
VANTAGE_COMPONENT(Door);

TEST(TypeBuilder, DescribesFieldsAndOperations) {
    Engine engine;
    Door& door = engine.Scenes().ActiveScene().CreateObject("Door").AddComponent<Door>();
    EXPECT_EQ(door.Type().Name(), "Door");
    EXPECT_TRUE(door.CallOperation("Open"));
    EXPECT_TRUE(door.opened);
    EXPECT_TRUE(door.CallOperation("SetSpeed", 2.5f));
    EXPECT_FLOAT_EQ(door.Speed, 2.5f);
    // The name is found, but a string does not fit the float argument, so the call is refused by
    // its return value, not by an exception.
    EXPECT_FALSE(door.CallOperation("SetSpeed", std::string("x")));
    // A field holding a record reports the struct's own name as its kind.
    EXPECT_EQ(door.Type().FindField("Data")->kind, "Sample");
}

}  // namespace
