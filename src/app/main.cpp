// Starts Vantage: reads the command line, sets up the engine with the player's data and runs the game scene
// in a window, or headless.
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameContent.h"
#include "app/HeadlessReport.h"
#include "app/LoadFailureScreen.h"
#include "app/bot/MissionRun.h"
#include "game/GameTypes.h"
#include "game/MyGameManager.h"
#include "platform/PlatformTypes.h"
#include "platform/app/DesktopRunner.h"
#include "platform/core/Engine.h"
#include "platform/data/SceneFile.h"
#include "platform/services/Analytics.h"
#include "platform/services/FileAnalyticsSink.h"
#include "platform/services/SpawnUrlLauncher.h"
#include "platform/services/UrlOpener.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsFile.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/StoredSettings.h"

#ifdef __EMSCRIPTEN__
#include "app/PageState.h"
#include "platform/app/WebRunner.h"
#endif

namespace {

using namespace vantage;

// The player's data, the content and the game scene; with --mission or --arena the scene starts there.
// Without `playerData` progress stays in memory, unless --data-dir names a folder.
void Prepare(Engine& engine, const CommandLine& line, bool playerData = true) {
    const std::filesystem::path folder =
        playerData || !line.dataDir.empty() ? DataFolder::Prepare(line.dataDir) : std::filesystem::path();
    if (!folder.empty()) {
        engine.Install(std::make_unique<SettingsStore>(folder / SettingsFile::kFileName));
        engine.Get<Analytics>().InstallSink(std::make_unique<FileAnalyticsSink>(folder));
    }
    UseGameContent(engine, VANTAGE_CONTENT_DIR);
    if (!line.scene.empty()) {
        // Made absolute so that a load error names the file wherever the program was started.
        engine.Scenes().SetBuildList({SceneFile::Builder(std::filesystem::absolute(line.scene))});
    }
    if (line.mission >= 0) {
        StoredSettings::SetInt("CurrentMission", line.mission);
        StoredSettings::SetInt("PlayingMission", 1);
    }
    if (line.arena >= 0) {
        MyGameManager::OpenArenaAtStart(line.arena);
    }
}

#ifndef __EMSCRIPTEN__
// The game scene, or false with the loader's message on the error output.
bool LoadGameScene(Engine& engine, std::string& failure) {
    failure = engine.Scenes().LoadSceneNow(0);
    if (failure.empty()) {
        return true;
    }
    std::fprintf(stderr, "vantage: the game scene could not be loaded: %s\n", failure.c_str());
    return false;
}

int RunHeadless(const CommandLine& line) {
    Engine engine;
    Prepare(engine, line);
    std::string failure;
    if (!LoadGameScene(engine, failure)) {
        return 1;
    }
    constexpr float kFrame = 1.0f / 60.0f;
    const int frames = line.frames > 0 ? line.frames : 180;
    for (int i = 0; i < frames; ++i) {
        engine.Frame(kFrame);
    }
    std::fputs(
        DescribeWhatAPlayerSees(engine.Scenes().ActiveScene(), static_cast<float>(frames) * kFrame).c_str(),
        stdout);
    engine.Pause();
    return 0;
}

// The test player plays the mission; its report is one JSON line. Its cash and progress never reach the
// player's own data folder.
int RunBot(const CommandLine& line) {
    Engine engine;
    Prepare(engine, line, false);
    MissionRun run;
    run.mission = line.mission;
    run.seed = line.seed;
    std::string failure;
    const std::optional<BotReport> report = run.Play(engine, failure);
    if (!report) {
        std::fprintf(stderr, "vantage: the game scene could not be loaded: %s\n", failure.c_str());
        return 1;
    }
    std::printf("%s\n", report->ToJson().c_str());
    engine.Pause();
    return report->won ? 0 : 3;
}

int RunWindow(const CommandLine& line) {
    Engine engine;
    std::unique_ptr<DesktopRunner> runner;
    try {
        runner = std::make_unique<DesktopRunner>(engine, DesktopOptions{});
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "vantage: no window could be opened (%s); try --headless\n", error.what());
        return 1;
    }
    engine.Get<UrlOpener>().InstallLauncher(std::make_unique<SpawnUrlLauncher>());
    Prepare(engine, line);
    std::string failure;
    const bool loaded = LoadGameScene(engine, failure);
    if (!loaded) {
        engine.Scenes().SetBuildList({LoadFailureScreen(failure)});
        engine.Scenes().LoadSceneNow(0);
    }
    if (line.frames == 0) {
        runner->Run();
        return loaded ? 0 : 1;
    }
    runner->RunFrames(line.frames);
    int status = 0;
    if (!line.screenshot.empty() && !runner->SaveScreenshot(line.screenshot)) {
        std::fprintf(stderr, "vantage: the screenshot could not be written to %s\n", line.screenshot.c_str());
        status = 1;
    }
    engine.Pause();
    return loaded ? status : 1;
}

#else
// The web page: the engine and its runner live as long as the page, whose animation frames step the game
// after main has returned; the game starts once the player's stored files are read.
int RunWeb(const CommandLine& line) {
    static Engine engine;
    static std::unique_ptr<WebRunner> runner;
    try {
        runner = std::make_unique<WebRunner>(engine);
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "vantage: %s\n", error.what());
        return 1;
    }
    runner->SetQuery([](std::string_view request) { return AnswerPageQuery(engine, request); });
    runner->Start([line](const std::filesystem::path& folder) {
        CommandLine stored = line;
        stored.dataDir = folder.string();
        Prepare(engine, stored);
        engine.Scenes().LoadSceneNow(0);
    });
    return 0;
}
#endif

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!line) {
        std::fprintf(stderr, "vantage: %s\n%s", error.c_str(), CommandLine::Usage());
        return 2;
    }
    if (line->help) {
        std::fputs(CommandLine::Usage(), stdout);
        return 0;
    }
    RegisterPlatformTypes();
    RegisterGameTypes();
#ifdef __EMSCRIPTEN__
    return RunWeb(*line);
#else
    if (line->bot) {
        return RunBot(*line);
    }
    return line->headless ? RunHeadless(*line) : RunWindow(*line);
#endif
}
