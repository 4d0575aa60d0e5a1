// Where the game's content comes from: the folder its assets are read from and the game scene it runs.
#pragma once

#include <filesystem>

namespace vantage {

class Engine;

// Reads assets from `content` and makes its scenes/game.json the scene of build index 0.
void UseGameContent(Engine& engine, const std::filesystem::path& content);
// As the application opens: the splash scene (build index 0), which loads the game scene (1) behind it.
void UseStartUpScenes(Engine& engine, const std::filesystem::path& content);

}  // namespace vantage
