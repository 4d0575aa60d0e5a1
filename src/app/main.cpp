// Starts Vantage: reads the command line, sets up the engine with the player's data and runs the game scene.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessReport.h"
#include "game/GameTypes.h"
#include "platform/PlatformTypes.h"
#include "platform/core/Engine.h"
#include "platform/data/AssetRegistry.h"
#include "platform/data/SceneFile.h"
#include "platform/services/Analytics.h"
#include "platform/services/FileAnalyticsSink.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsFile.h"
#include "platform/storage/SettingsStore.h"

int main(int argc, char** argv) {
    using namespace vantage;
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
    Engine engine;
    const std::filesystem::path folder = DataFolder::Prepare(line->dataDir);
    if (!folder.empty()) {
        engine.Install(std::make_unique<SettingsStore>(folder / SettingsFile::kFileName));
        engine.Get<Analytics>().InstallSink(std::make_unique<FileAnalyticsSink>(folder));
    }
    const std::filesystem::path content = VANTAGE_CONTENT_DIR;
    engine.Get<AssetRegistry>().SetContentFolder(content);
    engine.Scenes().SetBuildList({SceneFile::Builder(content / "scenes" / "game.json")});
    engine.Scenes().LoadSceneNow(0);

    constexpr float kFrame = 1.0f / 60.0f;
    for (int i = 0; i < line->frames; ++i) {
        engine.Frame(kFrame);
    }
    std::fputs(DescribeWhatAPlayerSees(engine.Scenes().ActiveScene(), static_cast<float>(line->frames) * kFrame).c_str(),
               stdout);
    engine.Pause();
    return 0;
}
