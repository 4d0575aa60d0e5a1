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
#include "platform/core/Scene.h"
#include "platform/core/SceneFault.h"
#include "platform/core/TypeRegistry.h"
#include "platform/data/AssetRegistry.h"
#include "platform/data/LoadError.h"
#include "platform/data/SceneFile.h"
#include "platform/data/TypeBuilder.h"

using namespace vantage;

namespace {
class Hinge : public Component {
public:
    float smooth = 0.0f;

protected:
    int openAngle_ = 0;
};

class Gate : public Hinge {
public:
    static void Describe(ComponentType& type) {
        using C = Gate;
        TypeBuilder<C>(type)
            .Field(VANTAGE_FIELD(smooth))
            .Field(VANTAGE_FIELD(openAngle_))
            .Field(VANTAGE_FIELD(IsLocked));
    }
    bool IsLocked = false;
};
VANTAGE_COMPONENT(Gate);

// Defined like any component, but no source file registers it.
class Unlisted : public Component {};

TEST(FieldNames, APublicMemberKeepsItsNameAPrivateOneLosesItsUnderscore) {
    const std::pair<const char*, const char*> cases[] = {
        {"IsHead", "IsHead"},          {"smooth", "smooth"}, {"M_AssignObj", "M_AssignObj"},
        {"fillAmount_", "FillAmount"}, {"pivot_", "Pivot"},  {"_", "_"},
    };
    for (const auto& [member, name] : cases) {
        EXPECT_EQ(SceneFieldName(member), name) << member;
    }
}

TEST(FieldNames, OneTokenGivesTheLoaderTheFieldOfTheClassOrItsBase) {
    const ComponentType* gate = TypeRegistry::Find("Gate");
    ASSERT_NE(gate, nullptr);
    std::vector<std::string> names;
    for (const FieldInfo& field : gate->Fields()) {
        names.push_back(field.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"smooth", "OpenAngle", "IsLocked"}));
}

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
    const std::regex declaration(R"(\n(?:class|struct) (\w+)(?: final)? : public (?:vantage::)?(\w+))");
    std::map<std::string, std::string> baseOf;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        if (entry.path().extension() != ".h") {
            continue;
        }
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        const std::string header = "\n" + text.str();
        for (std::sregex_iterator it(header.begin(), header.end(), declaration), end; it != end; ++it) {
            baseOf[(*it)[1]] = (*it)[2];
        }
    }
    std::set<std::string> components{"Component"};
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
        if (bases.contains(name)) {
            continue;
        }
        EXPECT_NE(TypeRegistry::Find(name), nullptr) << name << " is not registered";
    }
    // The scan read the sources at all, not an empty folder.
    EXPECT_TRUE(components.contains("MyGameManager"));
}

}  // namespace
