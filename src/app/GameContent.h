// Where the game's content comes from: the folder its assets are read from and the game scene it runs.
#pragma once

#include <filesystem>

namespace vantage {

class Engine;

// Reads assets and the deployment settings from `content` and makes its scenes/game.json the scene of build
// index 0.
void UseGameContent(Engine& engine, const std::filesystem::path& content);

}  // namespace vantage
