// The browser game's page and main loop: a WebGL 2 context on the page's canvas, touch and mouse into the
// engine's input, Web Audio, the player's files kept in IndexedDB, and one engine frame per animation frame.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <emscripten/html5.h>

#include "platform/app/WebOptions.h"

namespace vantage {

class BrowserInputSource;
class Engine;
class GlRenderer;

// Make it right after the engine, before any scene loads; one at a time, and it lives as long as the page
// (the browser calls its frames after main has returned). The canvas follows the page's size in device
// pixels; a hidden tab pauses the engine (stored settings are saved and kept) and steps no frames until
// it is shown again. The storage itself is the page's script (library_vantage.js): it opens IndexedDB,
// decides whether this tab may write (another tab of the game may hold the record), and after every frame
// writes any file of the data folder that changed, in one transaction.
class WebRunner {
public:
    // Throws std::runtime_error when the canvas gives no WebGL 2 context.
    explicit WebRunner(Engine& engine, const WebOptions& options = {});
    ~WebRunner();
    WebRunner(const WebRunner&) = delete;
    WebRunner& operator=(const WebRunner&) = delete;

    // Starts the frames. `ready` is called once, with the data folder, when the stored files have been read
    // into it (or are known to be out of reach, when the game runs in memory); the first frame follows.
    void Start(std::function<void(const std::filesystem::path&)> ready);

    // The page's read-only query about the game (window.vantage in the page); the app answers it.
    void SetQuery(std::function<std::string(std::string_view request)> query);
    const char* Answer(const char* request);
    // Where the page's touch, mouse and key listeners hand their happenings (null while game code has put
    // in an input source of its own).
    BrowserInputSource* Input() const;
    static WebRunner* Current();

private:
    static void Step(void* runner);
    void Frame();
    void SyncCanvasSize();
    void SetHidden(bool hidden);

    static int OnVisibility(int eventType, const EmscriptenVisibilityChangeEvent* event, void* runner);
    static int OnContextLost(int eventType, const void* reserved, void* runner);

    Engine& engine_;
    WebOptions options_;
    int context_ = 0;
    GlRenderer* renderer_ = nullptr;
    BrowserInputSource* input_ = nullptr;
    std::function<void(const std::filesystem::path&)> ready_;
    std::function<std::string(std::string_view)> query_;
    std::string answer_;
    bool started_ = false;
    bool hidden_ = false;
    bool firstFrameTold_ = false;
    double lastFrame_ = 0.0;
    double cssWidth_ = 0.0;
    double cssHeight_ = 0.0;
    double pixelRatio_ = 0.0;
};

}  // namespace vantage
