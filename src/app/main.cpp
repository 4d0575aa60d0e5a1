// Starts Vantage: reads the command line, sets up the engine with the player's data and runs the game scene
// in a window, or headless.
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameContent.h"
#include "app/HeadlessReport.h"
#include "app/InputScript.h"
#include "app/LoadFailureScreen.h"
#include "app/bot/MissionRun.h"
#include "game/MyGameManager.h"
#include "game/StoredKeys.h"
#include "platform/app/DesktopRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/data/LoadError.h"
#include "platform/data/SceneFile.h"
#include "platform/data/SceneLibrary.h"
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

// The --scene file, made absolute so that a load error names it wherever the program was started, or the
// game scene.
std::filesystem::path GameSceneFile(const CommandLine& line) {
    return line.scene.empty() ? std::filesystem::path(VANTAGE_CONTENT_DIR) / "scenes" / "game.json"
                              : std::filesystem::absolute(line.scene);
}

// Where progress is kept; without `playerData` it stays in memory (empty), unless --data-dir names a folder.
std::filesystem::path PlayerDataFolder(const CommandLine& line, bool playerData = true) {
    return playerData || !line.dataDir.empty() ? DataFolder::Prepare(line.dataDir) : std::filesystem::path();
}

// The player's data in `folder` (none when empty), the content, and the splash that loads the game scene (or
// the --scene file) behind it; with --mission or --arena the game scene starts there.
void Prepare(Engine& engine, const CommandLine& line, const std::filesystem::path& folder) {
    if (!folder.empty()) {
        engine.Install(std::make_unique<SettingsStore>(folder / SettingsFile::kFileName));
        engine.Get<Analytics>().InstallSink(std::make_unique<FileAnalyticsSink>(folder));
    }
    UseStartUpScenes(engine, VANTAGE_CONTENT_DIR, GameSceneFile(line));
    if (line.mission >= 0) {
        StoredSettings::SetInt(StoredKeys::kCurrentMission, line.mission);
        StoredSettings::SetInt(StoredKeys::kPlayingMission, 1);
    }
    if (line.arena >= 0) {
        MyGameManager::OpenArenaAtStart(line.arena);
    }
}

#ifndef __EMSCRIPTEN__
// The splash, or false with the loader's message on the error output.
bool LoadSplash(Engine& engine, std::string& failure) {
    failure = engine.Scenes().LoadSceneNow(0);
    if (failure.empty()) {
        return true;
    }
    std::fprintf(stderr, "vantage: the splash scene could not be loaded: %s\n", failure.c_str());
    return false;
}

// The game scene fails, if at all, in the background load behind the splash.
void ReportGameSceneFailure(const std::string& failure) {
    std::fprintf(stderr, "vantage: the game scene could not be loaded: %s\n", failure.c_str());
}

void ShowLoadFailure(Engine& engine, const std::string& failure) {
    engine.Scenes().SetBuildList({LoadFailureScreen(failure)});
}

// A run that ends while the splash still shows has not built the game scene: its file is checked now, so
// that a broken one never ends a short run as a success.
void CheckGameSceneNotReached(Engine& engine, const CommandLine& line, std::string& failure) {
    if (!failure.empty() || engine.Scenes().ActiveScene().BuildIndex() != 0) {
        return;
    }
    try {
        engine.Get<SceneLibrary>().Get(GameSceneFile(line));
    } catch (const LoadError& error) {
        failure = error.what();
        ReportGameSceneFailure(failure);
    }
}

int RunHeadless(const CommandLine& line) {
    Engine engine;
    Prepare(engine, line, PlayerDataFolder(line));
    std::string failure;
    if (!LoadSplash(engine, failure)) {
        return 1;
    }
    engine.Scenes().OnBackgroundLoadFailed([&failure](const std::string& why) { failure = why; });
    constexpr float kFrame = 1.0f / 60.0f;
    // Enough for the 3-second splash and the game scene's load behind it.
    const int frames = line.frames > 0 ? line.frames : 300;
    for (int i = 0; i < frames && failure.empty(); ++i) {
        engine.Frame(kFrame);
    }
    if (!failure.empty()) {
        ReportGameSceneFailure(failure);
    } else {
        CheckGameSceneNotReached(engine, line, failure);
    }
    if (!failure.empty()) {
        engine.Pause();
        return 1;
    }
    std::fputs(
        DescribeWhatAPlayerSees(engine.Scenes().ActiveScene(), static_cast<float>(frames) * kFrame).c_str(),
        stdout);
    engine.Pause();
    return 0;
}

// The test player plays the mission, or the arena for a fixed time; its report is one JSON line. Its cash and
// progress never reach the player's own data folder.
int RunBot(const CommandLine& line) {
    Engine engine;
    Prepare(engine, line, PlayerDataFolder(line, false));
    // The test player starts in the game scene itself, without the splash.
    engine.Scenes().SetBuildList({SceneFile::Builder(GameSceneFile(line))});
    MissionRun run;
    run.mission = line.mission;
    run.arena = line.arena;
    run.seed = line.seed;
    if (line.arena >= 0) {
        run.timeLimit = MissionRun::kArenaSeconds;
    }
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
    // A script that does not read is refused before any window opens.
    std::optional<InputScript> script;
    if (!line.input.empty()) {
        std::string problem;
        script = InputScript::Read(line.input, problem);
        if (!script) {
            std::fprintf(stderr, "vantage: %s\n", problem.c_str());
            return 2;
        }
    }
    Engine engine;
    const std::filesystem::path folder = PlayerDataFolder(line);
    DesktopOptions options;
    if (!folder.empty()) {
        options.programFolder = folder / "programs";
    }
    std::unique_ptr<DesktopRunner> runner;
    try {
        runner = std::make_unique<DesktopRunner>(engine, options);
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "vantage: no window could be opened (%s); try --headless\n", error.what());
        return 1;
    }
    engine.Get<UrlOpener>().InstallLauncher(std::make_unique<SpawnUrlLauncher>());
    Prepare(engine, line, folder);
    std::string failure;
    if (LoadSplash(engine, failure)) {
        engine.Scenes().OnBackgroundLoadFailed([&engine, &failure](const std::string& why) {
            failure = why;
            ReportGameSceneFailure(failure);
            ShowLoadFailure(engine, failure);
            engine.Scenes().LoadScene(0);
        });
    } else {
        ShowLoadFailure(engine, failure);
        engine.Scenes().LoadSceneNow(0);
    }
    if (script) {
        std::string problem;
        const bool played = script->Play(
            engine,
            {[&runner](float seconds) { runner->StepFrame(seconds); },
             [&runner](const std::filesystem::path& file) { return runner->SaveScreenshot(file); }},
            problem);
        if (!played) {
            std::fprintf(stderr, "vantage: %s, %s\n", line.input.c_str(), problem.c_str());
        }
        engine.Pause();
        return played && failure.empty() ? 0 : 1;
    }
    if (line.frames == 0) {
        runner->Run();
        CheckGameSceneNotReached(engine, line, failure);
        return failure.empty() ? 0 : 1;
    }
    runner->RunFrames(line.frames);
    CheckGameSceneNotReached(engine, line, failure);
    int status = 0;
    if (!line.screenshot.empty() && !runner->SaveScreenshot(line.screenshot)) {
        std::fprintf(stderr, "vantage: the screenshot could not be written to %s\n", line.screenshot.c_str());
        status = 1;
    }
    engine.Pause();
    return failure.empty() ? status : 1;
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
        Prepare(engine, stored, PlayerDataFolder(stored));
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
#ifdef __EMSCRIPTEN__
    return RunWeb(*line);
#else
    if (line->bot) {
        return RunBot(*line);
    }
    return line->headless ? RunHeadless(*line) : RunWindow(*line);
#endif
}
