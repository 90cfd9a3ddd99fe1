/*
 * Runs the game in a window from opening to teardown. run() opens the window and GL backend,
 * attaches input and overlays, then loops: step() runs one engine frame and shows it or leaves it
 * pending, and queued console lines run between steps, where time commands call step() again
 * through the console context. A pending frame is swapped in by the hook given to the render
 * module. Both loops end through keepRunning(), which looks at quit_, the engine and framesRun_.
 * The destructor detaches what points into this object before the window and its context go.
 */
#include "app/window_session.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>

#include "app/frame_pacer.h"
#include "app/window_console_context.h"
#include "engine/audio/audio_module.h"
#include "engine/audio/sdl/sdl_audio_device.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/input/input_module.h"
#include "engine/input/sdl/sdl_input_source.h"
#include "engine/platform/app_state.h"
#include "engine/render/gl/gl_backend.h"
#include "engine/render/gl/gl_window.h"
#include "engine/render/overlay_layer.h"
#include "engine/render/png_file.h"
#include "engine/render/render_module.h"
#include "sdk/sandbox/ad_sandbox.h"

namespace app {
namespace {

constexpr int kAdLayer = 500;
constexpr int kConsoleLayer = 1000;

// The seconds are widened before multiplying, so 3 s and 5 ns give 3000000005 even where time_t is
// narrow.
long long monotonicNanos() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

void fail(const std::string& what) {
    std::cerr << "parkade: " << what << ". Run with --headless to play without a window.\n";
}

}  // namespace

WindowSession::WindowSession(GameSession& session) : session_(session) {}

WindowSession::~WindowSession() {
    // The global overlay layer was given pointers to members of this object, so they are taken out
    // first.
    engine::OverlayLayer::global().remove(&console_);
    engine::OverlayLayer::global().remove(&ads_);
    if (!session_.startError().empty()) return;  // the game never started: no engine
    // The input source and the drawing hook belong to this object while the engine lives on in the
    // session, so both are cleared before input_ is freed.
    if (auto* in = session_.engine().module<engine::InputModule>()) in->setSource(nullptr);
    // GL objects go while the context is still there.
    if (auto* r = session_.engine().module<engine::RenderModule>()) {
        r->setBeforeDrawing(nullptr);
        r->setBackend(nullptr);
    }
    input_.reset();
    window_.reset();
}

// The backend is made after the window because creating GL objects needs its context. On failure
// the reason is printed and run() returns 1.
bool WindowSession::openWindow() {
    const AppOptions& o = session_.options();
    engine::GlWindowDef def;
    def.width = o.windowWidth;
    def.height = o.windowHeight;
    def.fullscreen = o.fullscreen;
    // Counted frames run as fast as they come: the swap must not wait.
    def.vsync = o.frames == 0;
    // PARKADE_MSAA=N sets the samples per pixel (0 turns multisampling off), also on a
    // software renderer.
    if (const char* msaa = std::getenv("PARKADE_MSAA"); msaa && *msaa) {
        // Text that is not a number counts as 0, and 64 is cut to 16.
        def.samples = std::clamp(std::atoi(msaa), 0, 16);
        def.samplesOnSoftware = true;
    }
    std::string error;
    window_ = engine::GlWindow::open(def, error);
    if (!window_) {
        fail(error);
        return false;
    }
    auto backend = engine::GlBackend::create(error);
    if (!backend) {
        fail("the OpenGL driver cannot run the game's shaders (" + error + ")");
        return false;
    }
    // The variable counts as set even when empty. The raw pointer is taken before the backend
    // moves into the render module, and is good only while the module keeps it.
    if (std::getenv("PARKADE_COUNT_FRAGMENTS")) {
        if (backend->countFragments())
            countingBackend_ = backend.get();
        else
            engine::Log::warning("The driver cannot count fragments");
    }
    auto* render = session_.engine().module<engine::RenderModule>();
    render->setBackend(std::move(backend));
    render->setBeforeDrawing([this] { presentPending(); });
    engine::Log::info(
        "Window open: " + window_->rendererName() + (window_->vsync() ? ", vsync" : "") +
        (window_->samples() > 0 ? ", " + std::to_string(window_->samples()) + "x multisampling"
                                : ""));
    return true;
}

void WindowSession::updateScreenSize() {
    int w = 0, h = 0;
    window_->drawableSize(w, h);
    engine::Screen::setSize(w, h);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_->sdl(), &ww, &wh);
    // SDL's window size can differ from the drawable size: 2880 pixels across a 1440-wide window
    // give a scale of 2. A zero-sized window keeps the old scale, which avoids a division by zero.
    if (input_ && ww > 0 && wh > 0) {
        input_->setPixelScale({static_cast<float>(w) / static_cast<float>(ww),
                               static_cast<float>(h) / static_cast<float>(wh)});
        input_->setScreenSize({static_cast<float>(w), static_cast<float>(h)});
    }
}

// The console is asked first, and an event it takes goes no further. True means the event was used
// up here; window events return false even when acted on.
bool WindowSession::onEvent(const SDL_Event& e) {
    if (console_.handleEvent(e)) {
        input_->setKeyboardTaken(console_.isOpen());
        // A key held while the console opens may have its release taken by the console, and would
        // then stay pressed in the game.
        if (console_.isOpen()) engine::Input::state().releaseAll();
        return true;
    }
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            return true;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                e.window.event == SDL_WINDOWEVENT_RESIZED)
                updateScreenSize();
            // The window's picture was lost (uncovered, shown again): draw it anew.
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                e.window.event == SDL_WINDOWEVENT_SHOWN ||
                e.window.event == SDL_WINDOWEVENT_RESTORED)
                if (auto* r = session_.engine().module<engine::RenderModule>()) r->invalidate();
            // On a desktop the window's focus is the app's foreground.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                engine::AppStateEvents::raise(engine::AppState::Background);
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                engine::AppStateEvents::raise(engine::AppState::Foreground);
            return false;
        case SDL_KEYDOWN: {
            const bool altEnter =
                e.key.keysym.scancode == SDL_SCANCODE_RETURN && (e.key.keysym.mod & KMOD_ALT);
            if (e.key.keysym.scancode == SDL_SCANCODE_F11 || altEnter) {
                // A held key repeats, so only the first press toggles; the repeats are still used
                // up.
                if (e.key.repeat == 0) window_->setFullscreen(!window_->fullscreen());
                return true;
            }
            return false;
        }
        case SDL_AUDIODEVICEREMOVED:
            if (audio_) audio_->deviceRemoved(e.adevice);
            return true;
        default:
            return false;
    }
}

void WindowSession::openAudio() {
    // Set before anything can fail, so a missing module or device is not tried again after every
    // frame; the game goes on silent.
    audioTried_ = true;
    auto* module = session_.engine().module<engine::AudioModule>();
    if (!module) return;
    std::string error;
    auto device = engine::SdlAudioDevice::open(error);
    if (!device) {
        engine::Log::warning("Sound is off: " + error);
        return;
    }
    engine::Log::info("Sound: " + device->describe());
    // Kept so that onEvent can pass device removals on; ownership moves to the module on the next
    // line.
    audio_ = device.get();
    module->setOutput(std::move(device));
}

bool WindowSession::saveScreenshot() {
    const std::string& file = session_.options().screenshot;
    engine::ImageData image;
    std::string error;
    auto* render = session_.engine().module<engine::RenderModule>();
    if (!render->backend().readPixels(image)) {
        engine::Log::error("Cannot read the frame for the screenshot");
        return false;
    }
    if (!engine::PngFile::write(file, image, error)) {
        engine::Log::error("Screenshot not saved: " + error);
        return false;
    }
    std::cout << "Screenshot saved to " << file << " (" << image.width << "x" << image.height << ")"
              << std::endl;
    return true;
}

void WindowSession::presentPending() {
    // Does nothing unless step() left a drawn frame waiting, so a frame that present() already
    // showed is not swapped twice.
    if (!framePending_) return;
    framePending_ = false;
    window_->swap();
}

void WindowSession::present(bool last) {
    // The pixels are read before the swap, after which the back buffer's content is undefined.
    if (last && !session_.options().screenshot.empty()) screenshotFailed_ = !saveScreenshot();
    window_->swap();
    if (firstPresentNanos_ == 0) {
        firstPresentNanos_ = monotonicNanos();
        if (std::getenv("PARKADE_REPORT_FIRST_FRAME"))
            std::cout << "first-frame-ns " << firstPresentNanos_ << std::endl;
    }
}

void WindowSession::typeConsoleFile() {
    const std::string& file = session_.options().consoleFile;
    std::ifstream in(file);
    if (!in) {
        engine::Log::error("Console file " + file + " cannot be read; the console stays closed");
        return;
    }
    console_.setOpen(true);
    closeConsoleWhenDone_ = true;
    for (std::string line; std::getline(in, line);) {
        // Trims blanks and the carriage return of a CRLF file, so "  help \r" is entered as
        // "help"; blank lines and those starting with # are skipped.
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        const auto last = line.find_last_not_of(" \t\r");
        console_.enter(line.substr(first, last - first + 1));
    }
}

bool WindowSession::step() {
    const auto start = std::chrono::steady_clock::now();
    engine::Engine& e = session_.engine();
    // A simulated clock moves 1/60 s per step however long the step takes, so game time follows
    // the frame count.
    if (auto clock = session_.simulatedClock()) clock->advance(1.0 / 60.0);
    const int limit = session_.options().frames;
    // framesRun_ does not include this frame yet: with a limit of 10, the step that finds it at 9
    // is the last.
    const bool last = limit > 0 && framesRun_ + 1 >= limit;
    if (emptyFrames_) {
        if (input_) input_->pump(engine::Input::state());
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        e.runFrame();
    }
    // A frame that would show the same picture is not drawn; the window keeps the last one.
    auto* render = e.module<engine::RenderModule>();
    const bool drawn = !(render && render->lastFrameSkipped());
    // A drawn frame is handed to the driver now and shown when the next frame is about to
    // draw: the driver's threads draw it while the game updates. The first frame and the
    // last are shown at once.
    if (drawn && (last || emptyFrames_ || firstPresentNanos_ == 0)) {
        present(last);
    } else if (drawn) {
        // glFlush starts the driver on the queued commands without waiting for them; the swap is
        // left to presentPending().
        glFlush();
        framePending_ = true;
    }
    drawnLast_ = drawn;
    ++framesRun_;
    const auto end = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(end - start).count();
    // Only a counted run keeps frame times: an open-ended one would grow the list forever.
    if (limit > 0) frameSeconds_.push_back(seconds);
    if (reportAfter_ > 0.0)
        reportFramesWhenDue(std::chrono::duration<double>(end - runStart_).count(), seconds);
    return keepRunning();
}

void WindowSession::reportFramesWhenDue(double sinceStart, double frameSeconds) {
    // sinceStart counts from the top of run(), so opening the window uses up part of the skipped
    // first second.
    if (sinceStart >= 1.0) {
        reportedFrames_.push_back(frameSeconds);
        if (drawnLast_) ++reportedDrawn_;
        if (countingBackend_ && drawnLast_ && countingBackend_->fragmentsLastFrame() >= 0) {
            fragmentsCounted_ += static_cast<double>(countingBackend_->fragmentsLastFrame());
            ++framesCounted_;
        }
    }
    if (sinceStart < reportAfter_) return;
    if (countingBackend_)
        std::cout << "fragments-per-frame "
                  << (framesCounted_ > 0 ? fragmentsCounted_ / framesCounted_ : 0.0)
                  << " frames-drawn " << framesCounted_ << std::endl;
    std::vector<double> v = reportedFrames_;
    std::sort(v.begin(), v.end());
    // Takes the sorted value at q times the count, rounded down, in milliseconds: with 5 frames
    // the median is index 2 and the 95th percentile index 4. No frames give 0.
    auto at = [&](double q) {
        if (v.empty()) return 0.0;
        return 1000.0 * v[std::min(v.size() - 1,
                                   static_cast<std::size_t>(q * static_cast<double>(v.size())))];
    };
    std::cout << "frames " << v.size() << " drawn " << reportedDrawn_ << " frame-ms-median "
              << at(0.5) << " frame-ms-p95 " << at(0.95) << std::endl;
    reportAfter_ = 0.0;
    quit_ = true;
}

bool WindowSession::keepRunning() {
    const int limit = session_.options().frames;
    return !quit_ && !session_.engine().quitRequested() && (limit == 0 || framesRun_ < limit);
}

int WindowSession::run() {
    runStart_ = std::chrono::steady_clock::now();
    // Negative or unreadable text becomes 0, which leaves the report off.
    if (const char* after = std::getenv("PARKADE_REPORT_FRAMES_AFTER"); after && *after)
        reportAfter_ = std::max(std::atof(after), 0.0);
    if (!session_.startError().empty()) {
        fail(session_.startError());
        return 1;
    }
    if (!openWindow()) return 1;
    engine::Engine& e = session_.engine();
    input_ = std::make_unique<engine::SdlInputSource>();
    input_->listener = [this](const SDL_Event& ev) { return onEvent(ev); };
    // Comes after input_ is made, because without it the call sets no pixel scale and the next one
    // waits for a size event.
    updateScreenSize();
    e.module<engine::InputModule>()->setSource(input_.get());
    engine::OverlayLayer::global().add(&ads_, kAdLayer);
    engine::OverlayLayer::global().add(&console_, kConsoleLayer);
    sdk::AdSandbox::instance().edit([](sdk::SandboxConfig& c) { c.autoEnd = false; });
    // Console time commands run whole steps, so their frames count toward the limit too.
    WindowConsoleContext ctx(
        e, [this] { return step(); }, 60.0);
    // setEmptyFrames() has to be called before run(), since the first scene is skipped here.
    if (!emptyFrames_) session_.startFirstScene();
    if (!session_.options().consoleFile.empty()) typeConsoleFile();

    const int limit = session_.options().frames;
    // An open-ended run keeps its last picture on screen while nothing changes; a counted
    // run (benchmarks, screenshots) draws every frame.
    // ($PARKADE_DRAW_EVERY_FRAME draws them all: what a frame costs when it is drawn.)
    e.module<engine::RenderModule>()->setSkipUnchangedFrames(
        limit == 0 && !std::getenv("PARKADE_DRAW_EVERY_FRAME"));
    const int refresh = window_->refreshRate();
    // A 144 Hz display is paced at 144 with vsync and at 60 without it.
    FramePacer pacer(window_->vsync() && refresh > 60 ? refresh : 60.0);
    while (keepRunning()) {
        step();
        if (!audioTried_) {  // after the first frame is on screen
            openAudio();
            input_->openDevices();
        }
        console_.runPending(session_.console(), ctx);
        // The console opened for a file closes after its first round of pending lines.
        if (closeConsoleWhenDone_) {
            closeConsoleWhenDone_ = false;
            console_.setOpen(false);
        }
        if (limit == 0) pacer.wait();
    }
    return screenshotFailed_ ? 1 : 0;
}

}  // namespace app
