/*
 * Checks how a component type becomes known to scene files: which fields and operations its
 * declarations give, under which names and in which order, and how a missing or doubled
 * declaration is reported. The small components at the top each stand for one way of declaring.
 * Those marked VANTAGE_COMPONENT are looked up in TypeRegistry or added to objects, while
 * Forgetful and Echo are described by hand inside their tests because describing them throws. The
 * last test reads the source headers themselves and looks for component types nobody registered.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/List.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneFault.h"
#include "platform/core/TypeRegistry.h"
#include "platform/data/AssetRegistry.h"
#include "platform/data/LoadError.h"
#include "platform/data/SceneFile.h"
#include "platform/data/TypeBuilder.h"

using namespace vantage;

namespace {
// Serves only as a base and is not registered itself. Gate, Shutter and Wicket take its fields and
// its Swing in three different ways.
class Hinge : public Component {
public:
    float smooth = 0.0f;
    int swings = 0;
    void Swing() { ++swings; }
    VANTAGE_OPS(Swing);

protected:
    int openAngle_ = 0;
    VANTAGE_FIELDS(smooth, openAngle_);
};

// Its base's fields first, then its own: one under another scene name, one holding records.
class Gate : public Hinge {
public:
    // Fields<Hinge>() has to come first, since the order of these calls is the order of the
    // fields: smooth and OpenAngle, then Gate's own three.
    static void Describe(ComponentType& type) { TypeBuilder<Gate>(type).Fields<Hinge>().Fields(); }
    bool IsLocked = false;

    struct Bolt {
        int turns = 0;
        bool greased_ = false;
        // A pair gives the scene name outright, in place of the one made from the member's name:
        // greased_ would otherwise be Greased.
        VANTAGE_FIELDS(turns, (greased_, "oiled"));
    };
    List<Bolt> Bolts;

private:
    float weight_ = 1.0f;
    VANTAGE_FIELDS(IsLocked, (weight_, "Mass"), Bolts);
};
VANTAGE_COMPONENT(Gate);

// Only declared fields: no Describe at all.
class Latch : public Component {
public:
    int Pins = 0;
    VANTAGE_FIELDS(Pins);
};
VANTAGE_COMPONENT(Latch);

// A Describe of its own that forgets its declared fields.
class Forgetful : public Component {
public:
    static void Describe(ComponentType& type) { TypeBuilder<Forgetful>(type).Op("Ping", &Forgetful::Ping); }
    void Ping() {}
    int Count = 0;
    VANTAGE_FIELDS(Count);
};

// Declared operations and no Describe: one under another name, one with an argument, a const one, and one
// its base defines.
class Shutter : public Hinge {
public:
    void Open() { opened = true; }
    void Slam() { slammed = true; }
    void Turn(float degrees) { angle = degrees; }
    int Count() const { return count; }
    bool opened = false;
    bool slammed = false;
    float angle = 0.0f;
    int count = 0;
    // Swing must be listed again here although Hinge declares it: a class with a VANTAGE_OPS of
    // its own hides the list of its base.
    VANTAGE_OPS(Open, (Slam, "SlamShut"), Turn, Count, Swing);
};
VANTAGE_COMPONENT(Shutter);

// Declares none of its own: it has its base's.
class Wicket : public Hinge {};
VANTAGE_COMPONENT(Wicket);

// Two operations under one name: only the first could ever be called.
class Echo : public Component {
public:
    void Ping() {}
    void Pong() {}
    VANTAGE_OPS(Ping, (Pong, "Ping"));
};

// What an operation may be; any other method is refused where it is declared, when the program is built.
template <class M>
concept Operable = requires(TypeBuilder<Shutter>& builder, M method) {
    // Only asks whether this call would compile; nothing is built or run. A refused method
    // therefore makes the concept false instead of stopping the build, which lets the assertions
    // below check refusals too.
    builder.Op("X", method);
};
struct Elsewhere {
    void Open() {}
};
static_assert(Operable<void (Shutter::*)()> && Operable<void (Shutter::*)(float)> &&
              Operable<int (Shutter::*)() const>);
// A pointer to a Hinge method is accepted by a builder for Shutter, because every Shutter is a
// Hinge. Elsewhere::Open has the same signature but belongs to an unrelated class.
static_assert(Operable<void (Hinge::*)()> && Operable<void (Shutter::*)(const std::string&)>);
static_assert(!Operable<void (Shutter::*)(double)>, "no argument of a kind scene files cannot give");
static_assert(!Operable<void (Shutter::*)(int, int)>, "one argument at the most");
static_assert(!Operable<void (Elsewhere::*)()>, "a method of the type or one of its bases");

// Defined like any component, but no source file registers it.
class Unlisted : public Component {};

TEST(FieldNames, APublicMemberKeepsItsNameAPrivateOneLosesItsUnderscore) {
    const std::pair<const char*, const char*> cases[] = {
        {"IsHead", "IsHead"},          {"smooth", "smooth"}, {"M_AssignObj", "M_AssignObj"},
        {"fillAmount_", "FillAmount"}, {"pivot_", "Pivot"},  {"_", "_"},
    };
    // A trailing underscore is dropped and the first letter raised: fillAmount_ gives FillAmount.
    // Underscores elsewhere stay, as in M_AssignObj, and a lone underscore is kept because
    // dropping it would leave no name.
    for (const auto& [member, name] : cases) {
        EXPECT_EQ(SceneFieldName(member), name) << member;
    }
}

std::vector<std::string> FieldNamesOf(const std::vector<FieldInfo>& fields) {
    std::vector<std::string> names;
    for (const FieldInfo& field : fields) {
        names.push_back(field.name);
    }
    return names;
}

TEST(DeclaredFields, GiveTheLoaderEachFieldOnceInTheirOrder) {
    const ComponentType* gate = TypeRegistry::Find("Gate");
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(FieldNamesOf(gate->Fields()),
              (std::vector<std::string>{"smooth", "OpenAngle", "IsLocked", "Mass", "Bolts"}));
    EXPECT_EQ(FieldNamesOf(RecordFields<Gate::Bolt>()), (std::vector<std::string>{"turns", "oiled"}));
    const ComponentType* latch = TypeRegistry::Find("Latch");
    ASSERT_NE(latch, nullptr);
    EXPECT_EQ(FieldNamesOf(latch->Fields()), (std::vector<std::string>{"Pins"}));

    Engine engine;
    Scene& scene = engine.Scenes().ActiveScene();
    // Parse checks the text and resolves the type names, and Build then makes the objects in the
    // scene. The JSON uses the scene names, so a value reaches greased_ only through "oiled".
    SceneFile::Parse(R"({"objects":[{"name":"G","components":[
        {"type":"Gate","smooth":0.5,"OpenAngle":90,"IsLocked":true,"Mass":3,"Bolts":[{"turns":2,"oiled":true}]},
        {"type":"Latch","Pins":4}]}]})",
                     "gate.json", engine.Get<AssetRegistry>())
        ->Build(scene);
    GameObject* object = scene.Find("G");
    ASSERT_NE(object, nullptr);
    const Gate* built = object->GetComponent<Gate>().Get();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->smooth, 0.5f);
    EXPECT_TRUE(built->IsLocked);
    ASSERT_EQ(built->Bolts.Count(), 1);
    EXPECT_EQ(built->Bolts[0].turns, 2);
    EXPECT_TRUE(built->Bolts[0].greased_);
    EXPECT_EQ(object->GetComponent<Latch>()->Pins, 4);
}

TEST(DeclaredFields, ADescribeThatLeavesThemOutIsAFaultNamingTypeAndField) {
    // Built by hand with its name, type and factory, so that the fault rises inside the try below
    // and not while the program registers its types.
    ComponentType type("Forgetful", typeid(Forgetful), [] { return std::make_unique<Forgetful>(); });
    try {
        DescribeComponent<Forgetful>(type);
        FAIL() << "the declared field went missing unnoticed";
    } catch (const SceneFault& fault) {
        EXPECT_STREQ(
            fault.what(),
            "component type Forgetful leaves out its declared field Count: its Describe needs .Fields()");
    }
}

std::vector<std::string> OperationNamesOf(const ComponentType& type) {
    std::vector<std::string> names;
    for (const Operation& operation : type.Operations()) {
        // Joining name and argument kind, as in "Turn:float", lets one comparison of lists check
        // names, order and kinds together.
        names.push_back(operation.name + ":" + ArgKindName(operation.arg));
    }
    return names;
}

TEST(DeclaredOperations, AreCalledByTheirNamesTheirOwnAndTheirBases) {
    Engine engine;
    GameObject& object = engine.Scenes().ActiveScene().CreateObject("D");
    Shutter& shutter = object.AddComponent<Shutter>();
    EXPECT_EQ(
        OperationNamesOf(shutter.Type()),
        (std::vector<std::string>{"Open:none", "SlamShut:none", "Turn:float", "Count:none", "Swing:none"}));
    EXPECT_TRUE(shutter.CallOperation("Open"));
    EXPECT_TRUE(shutter.CallOperation("SlamShut"));
    // A whole number is accepted for a float argument and arrives as 45.0.
    EXPECT_TRUE(shutter.CallOperation("Turn", 45));
    // Count returns an int, yet true here only says that the operation was found and called; the
    // int itself is not handed back.
    EXPECT_TRUE(shutter.CallOperation("Count"));
    EXPECT_TRUE(shutter.CallOperation("Swing"));
    EXPECT_FALSE(shutter.CallOperation("Slam")) << "the method's own name is not the operation's";
    EXPECT_TRUE(shutter.opened && shutter.slammed);
    EXPECT_EQ(shutter.angle, 45.0f);
    EXPECT_EQ(shutter.swings, 1);

    // A subclass that declares none has its base's, beside its base's fields, with or without a Describe.
    Wicket& wicket = object.AddComponent<Wicket>();
    EXPECT_EQ(OperationNamesOf(wicket.Type()), (std::vector<std::string>{"Swing:none"}));
    EXPECT_EQ(FieldNamesOf(wicket.Type().Fields()), (std::vector<std::string>{"smooth", "OpenAngle"}));
    EXPECT_TRUE(wicket.CallOperation("Swing"));
    EXPECT_EQ(wicket.swings, 1);
    // Gate's Describe names fields only, and Swing is there all the same: a Describe need not
    // repeat declared operations, though it must ask for declared fields.
    EXPECT_EQ(OperationNamesOf(object.AddComponent<Gate>().Type()), (std::vector<std::string>{"Swing:none"}));
}

TEST(DeclaredOperations, TwoOfOneNameAreAFaultNamingTypeAndOperation) {
    ComponentType type("Echo", typeid(Echo), [] { return std::make_unique<Echo>(); });
    try {
        DescribeComponent<Echo>(type);
        FAIL() << "the second Ping was kept, never to be called";
    } catch (const SceneFault& fault) {
        EXPECT_STREQ(fault.what(), "component type Echo declares its operation Ping twice");
    }
}

// The same omission shows in two ways. Adding the component from code throws a SceneFault that
// tells what the source file needs, while a scene file fails in Parse, before anything is built,
// with a LoadError naming the file and object.
TEST(TypeRegistry, ATypeNoFileRegistersIsAFaultNamingIt) {
    Engine engine;
    GameObject& object = engine.Scenes().ActiveScene().CreateObject("A");
    try {
        object.AddComponent<Unlisted>();
        FAIL() << "an unregistered type was made";
    } catch (const SceneFault& fault) {
        EXPECT_STREQ(fault.what(),
                     "component type Unlisted is not registered: its source file needs "
                     "VANTAGE_COMPONENT");
    }
    try {
        SceneFile::Parse(R"({"objects":[{"name":"A","components":[{"type":"Unlisted"}]}]})", "bad.json",
                         engine.Get<AssetRegistry>());
        FAIL() << "a scene with an unregistered type loaded";
    } catch (const LoadError& error) {
        EXPECT_STREQ(error.what(), "bad.json: object A: unknown component type \"Unlisted\"");
    }
}

// Reads the class declarations of the engine's and the game's headers: every class derived from Component,
// other than the bases others derive from, must be known to scene files by its name.
TEST(TypeRegistry, KnowsEveryComponentTypeTheSourcesDefine) {
    const std::filesystem::path sources = std::filesystem::path(VANTAGE_CONTENT_DIR) / ".." / "src";
    // Matches only declarations that begin a line and whose first base is public, so classes
    // indented inside another are passed over. The first group is the class, the second its base
    // without the namespace.
    const std::regex declaration(R"(\n(?:class|struct) (\w+)(?: final)? : public (?:vantage::)?(\w+))");
    std::map<std::string, std::string> baseOf;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        if (entry.path().extension() != ".h") {
            continue;
        }
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        // The pattern starts with a line break, so one is put in front for a class declared on the
        // very first line.
        const std::string header = "\n" + text.str();
        for (std::sregex_iterator it(header.begin(), header.end(), declaration), end; it != end; ++it) {
            baseOf[(*it)[1]] = (*it)[2];
        }
    }
    std::set<std::string> components{"Component"};
    // The map is sorted by name, so a class can come up before its base is known. With A derived
    // from B and B from Component, the first pass adds only B, the second adds A, and the third
    // adds nothing and ends the loop.
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [name, base] : baseOf) {
            if (components.contains(base) && components.insert(name).second) {
                grew = true;
            }
        }
    }
    std::set<std::string> bases;
    for (const auto& [name, base] : baseOf) {
        bases.insert(base);
    }
    for (const std::string& name : components) {
        // A class that others derive from may be a mere base, as Hinge is above, so it is not
        // required to be registered.
        if (bases.contains(name)) {
            continue;
        }
        EXPECT_NE(TypeRegistry::Find(name), nullptr) << name << " is not registered";
    }
    // The scan read the sources at all, not an empty folder.
    EXPECT_TRUE(components.contains("MyGameManager"));
}

}  // namespace
