#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/storage/SettingsFile.h"
#include "platform/storage/SettingsStore.h"
#include "support/SceneHarness.h"
#include "support/TempFolder.h"

using namespace vantage;

namespace {

constexpr int kKeys = 40;

std::string KeyOf(int i) {
    return "Level" + std::to_string(i);
}

// The game in miniature: every frame it earns one more round and writes it under every key.
[[noreturn]] void PlayUntilKilled(const std::filesystem::path& path, int reportFd) {
    alarm(30);  // never outlives a parent that failed to kill it
    Engine engine;
    SettingsStore& store = engine.Install(std::make_unique<SettingsStore>(path));
    for (;;) {
        const int round = store.GetInt("Round", 0) + 1;
        for (int i = 0; i < kKeys; ++i) {
            store.SetInt(KeyOf(i), round);
        }
        store.SetFloat("Fraction", static_cast<float>(round) + 0.5f);
        store.SetString("Name", "round " + std::to_string(round));
        store.SetInt("Round", round);
        engine.Frame(1.0f / 60.0f);
        // Said only once the frame's write has returned: from here on the round must survive.
        if (write(reportFd, &round, sizeof round) != sizeof round) {
            _exit(2);
        }
    }
}

// The last round the child reported, waiting up to `timeoutMs` for a report; `fd` does not block.
int ReadReports(int fd, int last, int timeoutMs) {
    pollfd wait{fd, POLLIN, 0};
    if (poll(&wait, 1, timeoutMs) <= 0) {
        return last;
    }
    int rounds[256];
    ssize_t n = 0;
    while ((n = read(fd, rounds, sizeof rounds)) >= static_cast<ssize_t>(sizeof(int))) {
        last = rounds[n / static_cast<ssize_t>(sizeof(int)) - 1];
    }
    return last;
}

// Killed at random moments, the game always finds one complete round: the last one it finished
// writing, or the one it was writing; never a mixture, never nothing, never an older one.
TEST(SettingsCrash, AKillAtAnyMomentLeavesTheLastCompleteRound) {
    test::SceneHarness harness;
    test::TempFolder folder;
    const std::filesystem::path path = folder / SettingsFile::kFileName;
    std::mt19937 random(20240501);
    std::uniform_int_distribution<int> delayMicros(0, 4000);
    int saved = 0;
    int roundsSeen = 0;

    for (int attempt = 0; attempt < 200; ++attempt) {
        int pipeFds[2];
        ASSERT_EQ(pipe2(pipeFds, O_CLOEXEC), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            PlayUntilKilled(path, pipeFds[1]);
        }
        close(pipeFds[1]);
        fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);
        // Half the kills come before the child's first write is done, half after some rounds.
        int reported = saved;
        if (attempt % 2 == 1) {
            reported = ReadReports(pipeFds[0], reported, 10000);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ASSERT_EQ(kill(child, SIGKILL), 0) << errno;
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "child ended by itself: " << status;
        reported = ReadReports(pipeFds[0], reported, 0);
        close(pipeFds[0]);

        SettingsFile file(path);
        const SettingsTable table = file.Load();
        const int round = table.GetInt("Round", 0);
        ASSERT_GE(round, reported) << "a finished round was lost, attempt " << attempt;
        ASSERT_LE(round, reported + 1) << "attempt " << attempt;
        for (int i = 0; i < kKeys; ++i) {
            ASSERT_EQ(table.GetInt(KeyOf(i), 0), round) << KeyOf(i) << ", attempt " << attempt;
        }
        ASSERT_EQ(table.GetFloat("Fraction", 0.0f), round == 0 ? 0.0f : static_cast<float>(round) + 0.5f);
        ASSERT_EQ(table.GetString("Name", ""), round == 0 ? "" : "round " + std::to_string(round));
        roundsSeen += round - saved;
        saved = round;
    }
    EXPECT_EQ(harness.CountLog("damaged"), 0);
    // The kills did land while rounds were being written, not only between runs: every other attempt
    // waits for a finished round before it kills, so at least one round each, however busy the machine.
    EXPECT_GE(roundsSeen, 100);
}

}  // namespace
