// How the browser game's page is used: which canvas, where the player's files live, and sound.
#pragma once

#include <filesystem>
#include <string>

namespace vantage {

struct WebOptions {
    // A CSS selector of the page's canvas.
    std::string canvas = "#canvas";
    // The folder of emscripten's file system that is kept in the browser's IndexedDB.
    std::filesystem::path dataFolder = "/vantage";
    // Web Audio through emscripten's OpenAL; false keeps the engine's silent backend.
    bool sound = true;
    // Multisampled drawing: phones manage it, and the edges of thin things stay smooth.
    bool antialias = true;
};

}  // namespace vantage
