/*
 * Drives the engine from the browser. The constructor makes the WebGL 2 context, installs the
 * renderer, input, sound and services, and registers the page callbacks; Start then opens the
 * storage and gives Step to emscripten's main loop. Frame waits for the storage, calls the ready
 * callback once, and from then on fits the canvas, steps the engine and flushes what was saved.
 * Emscripten's callbacks get the runner as their user pointer, while the exported C functions find
 * it through `current`. The engine must outlive the runner, whose destructor still uses it.
 */
#include "platform/app/WebRunner.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <emscripten/emscripten.h>

#include "platform/app/DeviceSound.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/BrowserInputSource.h"
#include "platform/input/InputSystem.h"
#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/services/Haptics.h"
#include "platform/services/Screen.h"
#include "platform/services/UrlOpener.h"
#include "platform/services/WebHapticsSink.h"
#include "platform/services/WebUrlLauncher.h"

// The page's storage and messages (library_vantage.js).
extern "C" {
void vantage_storage_open(const char* folder);
int vantage_storage_state();
void vantage_storage_flush();
void vantage_page_first_frame();
void vantage_page_fatal(const char* message);
void vantage_page_listen(const char* canvas);
}

namespace vantage {

namespace {
// What the page's storage reports (the numbers of library_vantage.js).
constexpr int kStorageOpening = 0;

// Set once the context and renderer exist, so a constructor that throws for want of WebGL 2 leaves
// it null and a later runner can still be made.
WebRunner* current = nullptr;

// glGetString may return null, which must not be appended to a std::string.
const char* GlString(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text != nullptr ? text : "?";
}
}  // namespace

WebRunner::WebRunner(Engine& engine, const WebOptions& options) : engine_(engine), options_(options) {
    if (current != nullptr) {
        throw std::runtime_error("a web runner is running already");
    }
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = options.antialias ? EM_TRUE : EM_FALSE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    // page.js asks for the same context first, to tell a browser without WebGL 2 before the download.
    context_ = emscripten_webgl_create_context(options.canvas.c_str(), &attributes);
    // Handles are positive; zero or a negative result code means failure. The page is told before
    // the throw, as the exception itself reaches only the C++ caller.
    if (context_ <= 0) {
        vantage_page_fatal("Vantage needs WebGL 2, which this browser does not give the page.");
        throw std::runtime_error("this browser gives the page no WebGL 2");
    }
    // GL calls act on the current context, so this comes before the version strings are read and
    // the renderer is built.
    emscripten_webgl_make_context_current(context_);
    Log::Info(std::string("web: ") + GlString(GL_VERSION) + " on " + GlString(GL_RENDERER));
    renderer_ = &engine_.Install(std::make_unique<GlRenderer>(engine_, ShaderDialect::GlslEs300));
    current = this;

    auto input = std::make_unique<BrowserInputSource>();
    // The input system takes ownership on the next line; this pointer is kept to recognise the
    // source later, as Input() and the destructor do.
    input_ = input.get();
    engine_.Get<InputSystem>().SetSource(std::move(input));
    if (options.sound) {
        InstallDeviceSound(engine_);
    }
    engine_.Get<Haptics>().InstallSink(std::make_unique<WebHapticsSink>());
    engine_.Get<UrlOpener>().InstallLauncher(std::make_unique<WebUrlLauncher>());

    const char* canvas = options_.canvas.c_str();
    // The page's own listeners, since emscripten's touch events round positions to whole CSS pixels.
    vantage_page_listen(canvas);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibility);
    emscripten_set_webglcontextlost_callback(canvas, this, EM_FALSE, OnContextLost);
    SyncCanvasSize();
}

// The loop and the listeners go first, so that no callback reaches a runner being torn down. The
// renderer then releases the context while it still exists, and the context is destroyed after
// that.
WebRunner::~WebRunner() {
    emscripten_cancel_main_loop();
    emscripten_html5_remove_all_event_listeners();
    vantage_page_listen(nullptr);
    renderer_->ReleaseContext();
    InputSystem& input = engine_.Get<InputSystem>();
    // A source that game code installed in place of this one is left alone.
    if (input.Source() == input_) {
        input.SetSource(nullptr);
    }
    emscripten_webgl_destroy_context(context_);
    current = nullptr;
}

// Returns at once: EM_FALSE tells emscripten not to simulate an endless loop, and Frame polls the
// storage until it has settled. `ready` is stored first because Frame calls it unchecked.
void WebRunner::Start(std::function<void(const std::filesystem::path&)> ready) {
    ready_ = std::move(ready);
    vantage_storage_open(options_.dataFolder.c_str());
    lastFrame_ = emscripten_get_now();
    // Zero frames a second: the browser's animation frames, which stop by themselves in a hidden tab.
    emscripten_set_main_loop_arg(Step, this, 0, EM_FALSE);
}

void WebRunner::SetQuery(std::function<std::string(std::string_view)> query) {
    query_ = std::move(query);
}

// The result lives in `answer_`, so the returned pointer holds until the next call. Without a
// query, or before the storage has settled, the answer is the text null. A null request is
// replaced because a string_view cannot be built from a null pointer.
const char* WebRunner::Answer(const char* request) {
    answer_ = query_ && started_ ? query_(request != nullptr ? request : "") : std::string("null");
    return answer_.c_str();
}

WebRunner* WebRunner::Current() {
    return current;
}

// Comparing with the installed source keeps `input_` from being handed out after another source
// took its place.
BrowserInputSource* WebRunner::Input() const {
    InputSystem* input = engine_.Find<InputSystem>();
    return input != nullptr && input->Source() == input_ ? input_ : nullptr;
}

void WebRunner::Step(void* runner) {
    static_cast<WebRunner*>(runner)->Frame();
}

void WebRunner::Frame() {
    if (hidden_) {
        return;
    }
    if (!started_) {
        // Any state but opening lets the game start, so storage that could not be opened does not
        // hold it up for ever.
        if (vantage_storage_state() == kStorageOpening) {
            return;
        }
        started_ = true;
        ready_(options_.dataFolder);
        // Taken again because `ready_` may load for a long time; the first frame then gets a step
        // near zero instead of the whole loading time.
        lastFrame_ = emscripten_get_now();
    }
    SyncCanvasSize();
    const double now = emscripten_get_now();
    // emscripten_get_now counts milliseconds: from 1000 to 1016 gives a step of 0.016 seconds.
    const auto elapsed = static_cast<float>((now - lastFrame_) / 1000.0);
    lastFrame_ = now;
    engine_.Frame(elapsed);
    // What this frame saved goes to IndexedDB now, as one transaction.
    vantage_storage_flush();
    if (!firstFrameTold_) {
        firstFrameTold_ = true;
        vantage_page_first_frame();
    }
}

// Runs before each engine step, so a frame is drawn at the size the page has now. The remembered
// sizes and ratio start at zero and a real pixel ratio is not zero, so the constructor's call goes
// all the way through.
void WebRunner::SyncCanvasSize() {
    double width = 0.0;
    double height = 0.0;
    emscripten_get_element_css_size(options_.canvas.c_str(), &width, &height);
    const double ratio = emscripten_get_device_pixel_ratio();
    if (width == cssWidth_ && height == cssHeight_ && ratio == pixelRatio_) {
        return;
    }
    cssWidth_ = width;
    cssHeight_ = height;
    pixelRatio_ = ratio;
    // A canvas 411.4 CSS pixels wide at ratio 2.625 gives 1079.925, rounded to 1080. A collapsed
    // canvas of width 0 still gets one pixel, so no size of zero reaches the screen service.
    const int pixelsWide = std::max(1, static_cast<int>(std::lround(width * ratio)));
    const int pixelsHigh = std::max(1, static_cast<int>(std::lround(height * ratio)));
    // Setting a canvas's size, even to the one it has, throws its drawing buffer away.
    int currentWide = 0;
    int currentHigh = 0;
    emscripten_get_canvas_element_size(options_.canvas.c_str(), &currentWide, &currentHigh);
    if (currentWide != pixelsWide || currentHigh != pixelsHigh) {
        emscripten_set_canvas_element_size(options_.canvas.c_str(), pixelsWide, pixelsHigh);
    }
    engine_.Get<Screen>().Resize({static_cast<float>(pixelsWide), static_cast<float>(pixelsHigh)});
    // Input needs both sizes: the page reports points in CSS pixels, while the screen is measured
    // in device pixels.
    input_->SetCanvas({static_cast<float>(width), static_cast<float>(height)},
                      {static_cast<float>(pixelsWide), static_cast<float>(pixelsHigh)});
}

// A repeated report of the same state does nothing, so the engine is not paused twice for one
// hiding.
void WebRunner::SetHidden(bool hidden) {
    if (hidden == hidden_) {
        return;
    }
    hidden_ = hidden;
    if (hidden_) {
        if (BrowserInputSource* input = Input()) {
            // A finger or button held while the tab goes away may never report its release here.
            input->CancelAll();
        }
        // A hidden tab may be closed or killed without another frame: what the player has is saved now.
        if (started_) {
            // Pause comes first because it saves the settings that the flush then carries to
            // IndexedDB. Before the start there is no game state to save.
            engine_.Pause();
            vantage_storage_flush();
        }
        return;
    }
    // The time away is no frame time.
    lastFrame_ = emscripten_get_now();
}

int WebRunner::OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* runner) {
    static_cast<WebRunner*>(runner)->SetHidden(event->hidden != EM_FALSE);
    return EM_FALSE;
}

// Saves what the game has, then ends the loop, since further frames would draw into a dead
// context. Returning EM_FALSE leaves the browser's default, which is not to restore the context,
// hence the request to reload.
int WebRunner::OnContextLost(int, const void*, void* runner) {
    auto& self = *static_cast<WebRunner*>(runner);
    if (self.started_) {
        self.engine_.Pause();
        vantage_storage_flush();
    }
    vantage_page_fatal(
        "The graphics of the page were lost. Your progress is saved: reload the page to go on.");
    emscripten_cancel_main_loop();
    return EM_FALSE;
}

}  // namespace vantage

// What the page calls: its query (window.vantage.state() and friends) and its input listeners.
namespace {
// Looked up on every event, as the page may call when there is no runner or its input source has
// been replaced.
vantage::BrowserInputSource* CurrentInput() {
    vantage::WebRunner* runner = vantage::WebRunner::Current();
    return runner != nullptr ? runner->Input() : nullptr;
}
}  // namespace

extern "C" {

// The page must copy the text before asking again: the next query overwrites it.
EMSCRIPTEN_KEEPALIVE const char* vantage_query(const char* request) {
    vantage::WebRunner* runner = vantage::WebRunner::Current();
    return runner != nullptr ? runner->Answer(request) : "null";
}

// phase: 0 down, 1 move, 2 up, 3 cancel; the point in CSS pixels from the canvas's top-left corner.
EMSCRIPTEN_KEEPALIVE void vantage_input_touch(int phase, double identifier, double x, double y) {
    using Phase = vantage::BrowserInputSource::Phase;
    vantage::BrowserInputSource* input = CurrentInput();
    // The phase indexes `kPhases` below, so numbers outside 0 to 3 are dropped here.
    if (input == nullptr || phase < 0 || phase > 3) {
        return;
    }
    constexpr Phase kPhases[] = {Phase::Down, Phase::Move, Phase::Up, Phase::Cancel};
    // JavaScript passes numbers as doubles, which hold whole identifiers exactly up to 2^53.
    input->OnTouch(kPhases[phase], static_cast<std::int64_t>(identifier),
                   {static_cast<float>(x), static_cast<float>(y)});
}

// state: 0 released, 1 pressed, 2 moved, for the left button.
EMSCRIPTEN_KEEPALIVE void vantage_input_mouse(int state, double x, double y) {
    vantage::BrowserInputSource* input = CurrentInput();
    if (input == nullptr) {
        return;
    }
    const glm::vec2 point(static_cast<float>(x), static_cast<float>(y));
    if (state == 2) {
        input->OnMouseMove(point);
    } else {
        // Any state other than 1 and 2 counts as a release.
        input->OnMouseButton(state == 1, point);
    }
}

EMSCRIPTEN_KEEPALIVE void vantage_input_back_key(int down) {
    if (vantage::BrowserInputSource* input = CurrentInput()) {
        // The page's back key reaches the game as Escape, so both can share one handler.
        input->OnKey(vantage::Key::Escape, down != 0);
    }
}

}  // extern "C"
