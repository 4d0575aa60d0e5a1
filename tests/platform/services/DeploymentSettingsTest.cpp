/*
 * Checks how the deployment settings are read from JSON, either from text with Read or from a path
 * with Load. Read's second argument is the name that log lines give the source. An accepted file
 * fills what the static getters return and defines a sprite for each promotion's picture. A
 * refused one leaves the getters empty, drops what an earlier file had set and logs a single line.
 * The getters answer for the harness's engine, so each test creates its SceneHarness first.
 */
#include <fstream>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/data/AssetRegistry.h"
#include "platform/services/DeploymentSettings.h"
#include "platform/ui/Sprite.h"
#include "support/SceneHarness.h"
#include "support/TempFolder.h"

using namespace vantage;
using namespace vantage::test;

namespace {
TEST(DeploymentSettings, ReadsTheStorePageAndThePromotedGames) {
    SceneHarness harness;
    DeploymentSettings& settings = harness.GetEngine().Get<DeploymentSettings>();
    ASSERT_TRUE(settings.Read(R"({"storePage": "itms-apps://apps.apple.com/app/id123",
        "promotions": [{"title": "Other", "link": "https://example.com/other", "picture": {"color": "#102030"}},
                       {"picture": {"color": "#ffffff"}}]})",
                              "deployment.json"));
    EXPECT_TRUE(DeploymentSettings::Configured());
    EXPECT_EQ(DeploymentSettings::StorePage(), "itms-apps://apps.apple.com/app/id123");
    ASSERT_EQ(DeploymentSettings::Promotions().size(), 2u);
    EXPECT_EQ(DeploymentSettings::Promotions()[0].title, "Other");
    // The sprite is named after the promotion's index; the refusal test looks for this same name
    // in the registry.
    EXPECT_EQ(DeploymentSettings::Promotions()[0].picture->name, "deployment_promotion0");
    EXPECT_EQ(DeploymentSettings::Promotions()[1].link, "") << "a banner without a link opens nothing";
}

// name becomes part of the gtest test name, so it must be unique and contain only letters and
// digits.
struct BadDeploymentCase {
    const char* name;
    const char* text;
    const char* named;  // what the log line names
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadDeploymentCase. Without it a failure would print the struct's raw bytes.
void PrintTo(const BadDeploymentCase& c, std::ostream* os) {
    *os << c.name;
}

class BadDeployment : public ::testing::TestWithParam<BadDeploymentCase> {};

TEST_P(BadDeployment, IsRefusedWholeWithOneLineNamingTheFault) {
    SceneHarness harness;
    DeploymentSettings& settings = harness.GetEngine().Get<DeploymentSettings>();
    // A good file goes in first, so the empty getters below prove that the refusal wiped the
    // settings and not merely that they were never set.
    ASSERT_TRUE(settings.Read(R"({"storePage": "https://example.com/vantage"})", "earlier.json"));
    // Leaves only the refusal's own output for the count of one line below.
    harness.ClearLog();
    EXPECT_FALSE(settings.Read(GetParam().text, "deployment.json"));
    EXPECT_FALSE(DeploymentSettings::Configured());
    EXPECT_EQ(DeploymentSettings::StorePage(), "") << "nothing of an earlier file is kept either";
    EXPECT_TRUE(DeploymentSettings::Promotions().empty());
    ASSERT_EQ(harness.LogLines().size(), 1u);
    EXPECT_NE(harness.LogLines()[0].find("deployment.json"), std::string::npos) << harness.LogLines()[0];
    EXPECT_NE(harness.LogLines()[0].find(GetParam().named), std::string::npos) << harness.LogLines()[0];
    // This matters most for the NoPicture case: its first promotion has a valid picture and the
    // fault lies in the second, so a sprite defined along the way must not remain.
    EXPECT_FALSE(harness.GetEngine().Get<AssetRegistry>().Find<Sprite>("sprite", "deployment_promotion0"))
        << "no picture of a refused file stays defined";
}

// Each row has one fault, and its third string must appear in the log line. Field names are
// case-sensitive, so "storepage" counts as unknown. List entries are named by zero-based index, as
// in promotions[1].picture. The ScriptAddress text contains a parenthesis followed by a quote,
// which would end a plain raw string, hence its j delimiter.
INSTANTIATE_TEST_SUITE_P(
    Files, BadDeployment,
    ::testing::Values(
        BadDeploymentCase{"NotJson", R"({"storePage": )", "not valid JSON"},
        BadDeploymentCase{"NotAnObject", R"(["https://example.com"])", "not a JSON object"},
        BadDeploymentCase{"UnknownField", R"({"storepage": "https://example.com"})", "storepage"},
        BadDeploymentCase{"ScriptAddress", R"j({"storePage": "javascript:alert(1)"})j", "storePage"},
        BadDeploymentCase{
            "FileAddress",
            R"({"promotions": [{"link": "file:///etc/passwd", "picture": {"color": "#ffffff"}}]})",
            "promotions[0].link"},
        BadDeploymentCase{
            "AddressWithASpace",
            R"({"promotions": [{"link": "https://example.com/a b", "picture": {"color": "#ffffff"}}]})",
            "promotions[0].link"},
        BadDeploymentCase{"OptionInDisguise", R"({"storePage": "--help"})", "storePage"},
        BadDeploymentCase{"NoPicture",
                          R"({"promotions": [{"picture": {"color": "#ffffff"}}, {"title": "x"}]})",
                          "promotions[1].picture"},
        BadDeploymentCase{"PictureOutsideTheContent",
                          R"({"promotions": [{"picture": {"texture": "../../etc/shadow.png"}}]})",
                          "promotions[0].picture"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DeploymentSettings, AMissingFileIsNamedInOneLine) {
    SceneHarness harness;
    TempFolder folder;
    EXPECT_FALSE(harness.GetEngine().Get<DeploymentSettings>().Load(folder / "deployment.json"));
    EXPECT_EQ(harness.CountLog("deployment.json is missing"), 1);
    // The temporary stream is closed by the end of this statement, so the text is on disk before
    // Load reads it. The second Load also shows that a failed one does not block a later success.
    std::ofstream(folder / "deployment.json") << R"({"storePage": ""})";
    EXPECT_TRUE(harness.GetEngine().Get<DeploymentSettings>().Load(folder / "deployment.json"));
}

// Reads the real content file under the same strict rules, so a misspelt field or a refused link
// in it fails here.
TEST(DeploymentSettings, TheShippedFileIsWellFormed) {
    SceneHarness harness;
    EXPECT_TRUE(harness.GetEngine().Get<DeploymentSettings>().Load(std::string(VANTAGE_CONTENT_DIR) +
                                                                   "/deployment.json"));
}

}  // namespace
