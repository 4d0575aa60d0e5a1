// What the window shows when the game scene cannot be loaded: the loader's message, until the player
// closes the window, so that a broken install does not look like a black screen.
#pragma once

#include <string>

#include "platform/core/SceneManager.h"

namespace vantage {

SceneBuild LoadFailureScreen(std::string message);

}  // namespace vantage
