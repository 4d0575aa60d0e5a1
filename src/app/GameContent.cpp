#include "app/GameContent.h"

#include "platform/core/Engine.h"
#include "platform/data/AssetRegistry.h"
#include "platform/data/SceneFile.h"

namespace vantage {

void UseGameContent(Engine& engine, const std::filesystem::path& content) {
    engine.Get<AssetRegistry>().SetContentFolder(content);
    engine.Scenes().SetBuildList({SceneFile::Builder(content / "scenes" / "game.json")});
}

void UseStartUpScenes(Engine& engine, const std::filesystem::path& content) {
    engine.Get<AssetRegistry>().SetContentFolder(content);
    engine.Scenes().SetBuildList({SceneFile::Builder(content / "scenes" / "splash.json"),
                                  SceneFile::Builder(content / "scenes" / "game.json")});
}

}  // namespace vantage
