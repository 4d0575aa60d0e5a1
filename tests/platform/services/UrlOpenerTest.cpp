/*
 * Checks which addresses the URL service agrees to open, what it logs about those it refuses, and
 * how an address reaches the external opener program. The UrlOpener tests run inside a scene
 * harness, with either a recording launcher or the default one that logs. The SpawnUrlLauncher
 * tests drive that launcher directly, one of them with a real script as the opener.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/services/RecordingUrlLauncher.h"
#include "platform/services/SpawnUrlLauncher.h"
#include "platform/services/UrlOpener.h"
#include "support/SceneHarness.h"
#include "support/TempFolder.h"

using namespace vantage;

TEST(UrlOpener, OpensOnlyWebAndStoreAddresses) {
    test::SceneHarness harness;
    auto& launcher =
        harness.GetEngine().Get<UrlOpener>().InstallLauncher(std::make_unique<RecordingUrlLauncher>());
    struct Case {
        std::string address;
        const char* refusal;  // null: opened
    };
    const Case cases[] = {
        {"https://example.com/game", nullptr},
        {"http://example.com", nullptr},
        {"HTTPS://Example.com/Game", nullptr},
        {"market://details?id=com.example.sniper", nullptr},
        {"itms-apps://itunes.apple.com/app/id123456789", nullptr},
        // Shell syntax means nothing: no shell ever sees the address.
        {"https://example.com/?q=$(reboot)&x=`id`;y|z", nullptr},
        {"", "it is empty"},
        {"javascript:alert(1)", "scheme \"javascript\" is not one of"},
        {"file:///etc/passwd", "scheme \"file\" is not one of"},
        {"intent://scan/#Intent;scheme=zxing;end", "scheme \"intent\" is not one of"},
        {"-https://example.com", "scheme \"-https\" is not one of"},
        {"example.com", "it has no scheme"},
        {"://example.com", "it has no scheme"},
        {"https:example.com", "it names no host"},
        {"https://", "it names no host"},
        {"https:///etc/passwd", "it names no host"},
        {"https://example.com/a b", "space or a control character"},
        {"https://example.com/\nrm -rf", "space or a control character"},
        {"https://example.com/\x7f", "space or a control character"},
        {"https://example.com/" + std::string(UrlOpener::kMaxLength, 'a'), "longer than 2048 bytes"},
    };
    // Collected in table order, so the comparison after the loop shows that no refused address
    // reached the launcher and that accepted ones arrived unchanged, capitals included.
    std::vector<std::string> opened;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.substr(0, 60));
        // Cleared per case, so the counts below cover this address alone: no line when opened, one
        // when refused.
        harness.ClearLog();
        EXPECT_EQ(UrlOpener::Open(c.address), c.refusal == nullptr);
        if (c.refusal == nullptr) {
            opened.push_back(c.address);
            EXPECT_TRUE(harness.LogLines().empty());
        } else {
            ASSERT_EQ(harness.LogLines().size(), 1u);
            EXPECT_NE(harness.LogLines()[0].find(c.refusal), std::string::npos) << harness.LogLines()[0];
        }
    }
    EXPECT_EQ(launcher.Opened(), opened);
}

TEST(UrlOpener, LogLinesShowControlCharactersEscaped) {
    test::SceneHarness harness;
    // The newline must come out as \x0a, and the space as \x20, so the text cannot pass for a
    // second log line.
    UrlOpener::Open("https://example.com/\nfake line");
    EXPECT_EQ(harness.CountLog("url: refused \"https://example.com/\\x0afake\\x20line\""), 1);
}

TEST(UrlOpener, HeadlessRunsLogTheAddressInsteadOfOpeningIt) {
    test::SceneHarness harness;
    EXPECT_TRUE(UrlOpener::Open("https://example.com/store"));
    EXPECT_EQ(harness.CountLog("url: open https://example.com/store"), 1);
}

TEST(SpawnUrlLauncher, HandsTheAddressOverAsOneArgumentWithNoShell) {
    test::TempFolder temp;
    const std::filesystem::path opener = temp.Path() / "opener";
    {
        // The inner scope closes the stream before the script is run; Linux refuses to execute a
        // file that is still open for writing.
        std::ofstream script(opener);
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$(dirname \"$0\")/args\"\n";
    }
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const std::string trap = (temp.Path() / "pwned").string();
    // ${IFS} expands to whitespace in a shell, so the touch commands need no literal space and the
    // address passes Problem. A shell that evaluated it would create the trap file.
    const std::string address =
        "https://example.com/?a=$(touch${IFS}" + trap + ")&b=;touch${IFS}" + trap + ";";
    ASSERT_FALSE(UrlOpener::Problem(address));

    SpawnUrlLauncher launcher(opener.string());
    const pid_t pid = launcher.Spawn(address);
    ASSERT_GT(pid, 0);
    int status = 0;
    // Waiting for the child guarantees that the script has finished writing args before it is
    // read.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    std::ifstream args(temp.Path() / "args");
    std::stringstream text;
    text << args.rdbuf();
    EXPECT_EQ(text.str(), "1\n" + address + "\n");
    EXPECT_FALSE(std::filesystem::exists(trap));
}

TEST(SpawnUrlLauncher, AMissingOpenerIsLoggedAndReportedAsNotOpened) {
    test::SceneHarness harness;
    SpawnUrlLauncher launcher("/nonexistent/xdg-open");
    EXPECT_FALSE(launcher.Launch("https://example.com"));
    EXPECT_EQ(harness.CountLog("url: cannot start /nonexistent/xdg-open"), 1);
}
