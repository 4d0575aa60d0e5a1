// Feeds untrusted bytes to the scene-file loader; whatever it accepts is built and run for a frame.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/data/AssetRegistry.h"
#include "platform/data/LoadError.h"
#include "platform/data/SceneFile.h"

using namespace vantage;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        Log::SetSink([](LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    Engine engine;
    // Declared outside the try because the build list needs it afterwards. Only Parse may refuse;
    // an exception from building or running the scene ends the run.
    std::shared_ptr<const SceneDef> scene;
    try {
        scene = SceneFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json",
                                 engine.Get<AssetRegistry>());
    } catch (const LoadError&) {
        return 0;
    }
    // The lambda copies the shared_ptr, so the definition lives as long as the build list entry
    // that builds from it.
    engine.Scenes().SetBuildList({{"fuzz", [scene](Scene& s) { scene->Build(s); }}});
    engine.Scenes().LoadSceneNow(0);
    engine.Frame(1.0f / 60.0f);
    return 0;
}
