/*
 * Checks how the data folder is chosen from the command line and three environment variables, and
 * how it is made on disk. Resolve works out the path; Prepare makes the folder and returns its
 * path, or returns an empty path and logs a line when it cannot. Resolving depends on process-wide
 * variables, so each case runs inside its own Environment object.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/storage/DataFolder.h"
#include "support/SceneHarness.h"
#include "support/TempFolder.h"

using namespace vantage;

namespace {

// Sets the variables a case names and clears the others, restoring all of them afterwards.
class Environment {
public:
    static constexpr const char* kNames[] = {"VANTAGE_DATA_DIR", "XDG_DATA_HOME", "HOME"};

    Environment() {
        for (int i = 0; i < 3; ++i) {
            const char* value = getenv(kNames[i]);
            // Copied, because the pointer from getenv may not survive later changes to the
            // environment. nullopt means unset, which the destructor must tell apart from a
            // variable that was set to an empty string.
            saved_[i] = value != nullptr ? std::optional<std::string>(value) : std::nullopt;
            unsetenv(kNames[i]);
        }
    }
    ~Environment() {
        for (int i = 0; i < 3; ++i) {
            if (saved_[i]) {
                setenv(kNames[i], saved_[i]->c_str(), 1);
            } else {
                unsetenv(kNames[i]);
            }
        }
    }
    // Use with names from kNames; any other variable would not be restored.
    void Set(const char* name, const char* value) { setenv(name, value, 1); }

private:
    std::optional<std::string> saved_[3];
};

// A null variable stays unset, while "" sets it to an empty value. For the command line, "" stands
// for no path given.
struct ResolveCase {
    const char* commandLine;
    const char* dataDir;
    const char* xdgDataHome;
    const char* home;
    std::string expected;
};

TEST(DataFolder, ResolvesInTheOrderCommandLineVariableXdgHome) {
    const std::string cwd = std::filesystem::current_path().string();
    // A relative command line path is joined to the working directory, but a relative
    // XDG_DATA_HOME is passed over in favour of HOME. The vantage subfolder is added to the XDG
    // and HOME paths, not to a folder named outright.
    const ResolveCase cases[] = {
        {"/srv/saves/", "/env", "/xdg", "/home/p", "/srv/saves"},
        {"/srv/./a/../saves", nullptr, nullptr, nullptr, "/srv/saves"},
        {"saves", nullptr, nullptr, nullptr, cwd + "/saves"},
        {"", "/env/data", "/xdg", "/home/p", "/env/data"},
        {"", "", "/xdg", "/home/p", "/xdg/vantage"},
        {"", nullptr, "relative/xdg", "/home/p", "/home/p/.local/share/vantage"},
        {"", nullptr, "", "/home/p/", "/home/p/.local/share/vantage"},
    };
    for (const ResolveCase& c : cases) {
        Environment environment;
        const std::pair<const char*, const char*> values[] = {
            {"VANTAGE_DATA_DIR", c.dataDir}, {"XDG_DATA_HOME", c.xdgDataHome}, {"HOME", c.home}};
        for (const auto& [name, value] : values) {
            if (value != nullptr) {
                environment.Set(name, value);
            }
        }
        EXPECT_EQ(DataFolder::Resolve(c.commandLine).string(), c.expected)
            << c.commandLine << " " << c.expected;
    }
}

TEST(DataFolder, PrepareMakesTheFolderForTheOwnerOnly) {
    test::SceneHarness harness;
    test::TempFolder temp;
    const std::filesystem::path folder = temp / "share" / "vantage";
    EXPECT_EQ(DataFolder::Prepare(folder.string()), folder);
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(std::filesystem::status(folder).permissions(), std::filesystem::perms::owner_all);
    // Already there: used as it is.
    EXPECT_EQ(DataFolder::Prepare(folder.string()), folder);
    EXPECT_EQ(harness.LogLines().size(), 0u);
}

TEST(DataFolder, AFolderThatCannotBeMadeIsNamedAndLeftEmpty) {
    test::SceneHarness harness;
    test::TempFolder temp;
    std::ofstream(temp / "taken") << "a file, not a folder";
    EXPECT_TRUE(DataFolder::Prepare((temp / "taken").string()).empty());
    EXPECT_TRUE(DataFolder::Prepare((temp / "taken" / "below").string()).empty());
    // The searched text ends at "taken", which is also how the path of taken/below begins, so it
    // matches one line from each call.
    EXPECT_EQ(harness.CountLog("Data folder: cannot make " + (temp / "taken").string()), 2);
    EXPECT_EQ(harness.LogLines().size(), 2u);
}

}  // namespace
