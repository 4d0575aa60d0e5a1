/*
 * Drives Analytics through a test engine, with a sink that either records reports in memory or
 * appends them to a file. Initialize starts the sink and queues a component's method, which runs
 * during a later Step once the sink is ready. Level reports take a shorter path: their number is
 * checked and they reach the sink within the call, without a Step. The static Analytics calls work
 * on the harness's engine, so the harness and its sink must be set up first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"
#include "platform/services/Analytics.h"
#include "platform/services/FileAnalyticsSink.h"
#include "platform/services/MemoryAnalyticsSink.h"
#include "platform/time/Time.h"
#include "support/SceneHarness.h"
#include "support/TempFolder.h"

using namespace vantage;
using Report = MemoryAnalyticsSink::Report;

namespace {

// Counts its callbacks and notes the frame of the latest Nextscene, so a test can tell how often
// and when it ran.
class Splash : public Component {
public:
    void Nextscene() {
        ++readyCalls;
        readyFrame = Time::FrameCount();
    }
    // Registers another callback while callbacks are being run, which must neither run within the
    // same pass nor get lost.
    void Again() {
        ++readyCalls;
        Analytics::Initialize(*this, &Splash::Nextscene);
    }
    int readyCalls = 0;
    std::uint64_t readyFrame = 0;
};
VANTAGE_COMPONENT(Splash);

class AnalyticsTest : public ::testing::Test {
protected:
    Splash& MakeSplash() { return harness_.ActiveScene().CreateObject("Splash").AddComponent<Splash>(); }

    // Must stay declared before sink_, whose initializer uses it: members are initialized in
    // declaration order. InstallSink takes the sink by unique_ptr, and sink_ only refers to it.
    test::SceneHarness harness_;
    MemoryAnalyticsSink& sink_ =
        harness_.GetEngine().Get<Analytics>().InstallSink(std::make_unique<MemoryAnalyticsSink>());
};

// parse throws on a malformed line, so a test that reads the file also fails if a record is broken
// or split over several lines.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

TEST_F(AnalyticsTest, ReadyCallbackRunsOnceAtTheNextFrameNotInsideInitialize) {
    Splash& splash = MakeSplash();
    harness_.Step();
    const std::uint64_t frame = Time::FrameCount();
    Analytics::Initialize(splash, &Splash::Nextscene);
    EXPECT_EQ(splash.readyCalls, 0);
    EXPECT_EQ(sink_.Starts(), 1);
    // Five steps rather than one: the count of 1 shows the callback is not repeated, and
    // readyFrame shows it ran in the first of them.
    harness_.Step(5);
    EXPECT_EQ(splash.readyCalls, 1);
    EXPECT_EQ(splash.readyFrame, frame + 1);
}

TEST_F(AnalyticsTest, ReadyCallbackWaitsForTheServiceAndStartsItOnce) {
    Splash& splash = MakeSplash();
    sink_.SetReady(false);
    Analytics::Initialize(splash, &Splash::Nextscene);
    Analytics::Initialize(splash, &Splash::Again);
    harness_.Step(10);
    EXPECT_EQ(splash.readyCalls, 0);
    // Two Initialize calls and ten frames of waiting still start the sink only once.
    EXPECT_EQ(sink_.Starts(), 1);

    sink_.SetReady(true);
    harness_.Step();
    // Nextscene and Again; Again registered Nextscene anew, which runs a frame later.
    EXPECT_EQ(splash.readyCalls, 2);
    // The first of these steps runs the Nextscene that Again queued, making 3; the other two add
    // nothing.
    harness_.Step(3);
    EXPECT_EQ(splash.readyCalls, 3);
}

TEST_F(AnalyticsTest, ACallbackWhoseComponentIsGoneIsDropped) {
    Splash& splash = MakeSplash();
    Analytics::Initialize(splash, &Splash::Nextscene);
    // The component goes before its callback is due. splash dangles from here on, so the test
    // looks at the log and not at readyCalls.
    harness_.GetEngine().DestroyNow(splash.GetGameObject());
    harness_.Step(2);
    EXPECT_EQ(harness_.CountLog("fault"), 0);
}

TEST_F(AnalyticsTest, LevelReportsCarryOneBasedNumbers) {
    Analytics::LevelStarted(1);
    Analytics::LevelCompleted(2);
    Analytics::LevelFailed(7);
    // Zero is refused: it leaves a log line and is missing from the expected reports.
    Analytics::LevelStarted(0);
    const std::vector<Report> expected = {{AnalyticsEvent::LevelStarted, 1},
                                          {AnalyticsEvent::LevelCompleted, 2},
                                          {AnalyticsEvent::LevelFailed, 7}};
    EXPECT_EQ(sink_.Reports(), expected);
    EXPECT_EQ(harness_.CountLog("analytics: level_started 0 refused: level numbers are one-based"), 1);
}

TEST(FileAnalyticsSink, AppendsOneJsonLinePerReportInTheDataFolder) {
    test::TempFolder temp;
    const std::filesystem::path folder = temp.Path() / "vantage";
    test::SceneHarness harness;
    auto& file =
        harness.GetEngine().Get<Analytics>().InstallSink(std::make_unique<FileAnalyticsSink>(folder));
    Splash& splash = harness.ActiveScene().CreateObject("Splash").AddComponent<Splash>();
    Analytics::Initialize(splash, &Splash::Nextscene);
    Analytics::LevelStarted(3);
    Analytics::LevelCompleted(4);
    harness.Step();
    EXPECT_EQ(splash.readyCalls, 1);

    // A later run appends to the same file.
    FileAnalyticsSink later(folder);
    // Written straight to a second sink while the harness's own still exists, so the file must
    // gain a third line and keep the first two.
    later.Write(AnalyticsEvent::LevelFailed, 4);

    EXPECT_EQ(file.FilePath(), folder / "analytics.jsonl");
    const auto lines = ReadLines(folder / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    const std::pair<const char*, int> expected[] = {
        {"level_started", 3}, {"level_completed", 4}, {"level_failed", 4}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]["event"], expected[i].first);
        EXPECT_EQ(lines[i]["level"], expected[i].second);
        const std::string time = lines[i]["time"];
        // A UTC time to the second, such as 2000-01-01T00:00:00Z, has 10 + 1 + 8 + 1 = 20
        // characters.
        EXPECT_EQ(time.size(), 20u) << time;
        EXPECT_EQ(time.back(), 'Z');
    }
}

TEST(FileAnalyticsSink, AFolderThatCannotBeWrittenIsLoggedAndTheGameGoesOn) {
    test::TempFolder temp;
    // The temporary stream closes at the end of the statement, leaving an ordinary file at that
    // path, so no folder can be made there and no file opened beneath it.
    std::ofstream(temp.Path() / "taken") << "a file where the folder should be";
    test::SceneHarness harness;
    harness.GetEngine().Get<Analytics>().InstallSink(
        std::make_unique<FileAnalyticsSink>(temp.Path() / "taken"));
    Analytics::LevelStarted(1);
    EXPECT_EQ(harness.CountLog("analytics: cannot open"), 1);
}

}  // namespace
