// Where the game's content comes from: the folder its assets are read from and the game scene it runs.
#pragma once

#include <filesystem>

namespace vantage {

class Engine;

// Reads assets and the deployment settings from `content` and makes its scenes/game.json the scene of build
// index 0.
void UseGameContent(Engine& engine, const std::filesystem::path& content);
// As the application opens: reads assets and the deployment settings from `content`, with the splash scene
// (build index 0), which loads the game scene (1) behind it: `gameScene`, or else content's scenes/game.json.
void UseStartUpScenes(Engine& engine, const std::filesystem::path& content,
                      const std::filesystem::path& gameScene = {});

}  // namespace vantage
