// How the desktop game's window is opened: size, title, fullscreen, vsync, sound and focus handling.
#pragma once

#include <filesystem>
#include <string>

namespace vantage {

struct DesktopOptions {
    std::string title = "Vantage";
    // The window's size in screen units when windowed.
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    // Multisampling of the window's framebuffer; 0 for none (software renderers are much faster without).
    int samples = 4;
    // OpenAL output; false keeps the engine's silent backend.
    bool sound = true;
    // The game stops stepping while the window is out of focus or minimised, as a phone game does in the
    // background.
    bool pauseWhenUnfocused = true;
    // An OpenGL ES 3.0 context with the ES shaders: the browser's path, tried on the desktop.
    bool openGlEs = false;
    // Where linked shader programs are kept between runs, so that later starts skip compiling them (the
    // game uses a folder in the player's data folder); empty keeps none.
    std::filesystem::path programFolder;
};

}  // namespace vantage
