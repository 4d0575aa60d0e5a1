/*
 * Points the engine's asset registry, deployment settings and scene list at one content folder;
 * loading the scene is a separate step that has to come after it.
 */
#include "app/GameContent.h"

#include "platform/core/Engine.h"
#include "platform/data/AssetRegistry.h"
#include "platform/data/SceneFile.h"
#include "platform/services/DeploymentSettings.h"

namespace vantage {

void UseGameContent(Engine& engine, const std::filesystem::path& content) {
    engine.Get<AssetRegistry>().SetContentFolder(content);
    engine.Get<DeploymentSettings>().Load(content / DeploymentSettings::kFileName);
    engine.Scenes().SetBuildList({SceneFile::Builder(content / "scenes" / "game.json")});
}

}  // namespace vantage
