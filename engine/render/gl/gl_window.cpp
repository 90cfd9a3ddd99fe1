/*
 * Opens an SDL window with an OpenGL context and wraps what the game asks of it afterwards. open()
 * goes from the display check through SDL's start and the context attributes to the window itself,
 * trying multisampling before a plain window. Each failure fills the error text and returns null.
 * Once the object exists, its destructor does the cleaning up, also for a window that is only half
 * built.
 */
#include "engine/render/gl/gl_window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/strings.h"

namespace engine {

bool GlWindow::displayAvailable() {
    // A variable that is set but empty counts as not set.
    auto set = [](const char* name) {
        const char* v = SDL_getenv(name);
        return v && *v;
    };
    // A video driver the player chose (kmsdrm on a console) is tried as it is.
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
}

namespace {

// Mesa's llvmpipe and softpipe, and other CPU rasterisers, name themselves so.
bool softwareRenderer() {
    // Needs a current context; without a name the result is false, as for a hardware driver.
    const auto* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string name = r ? r : "";
    for (const char* soft : {"llvmpipe", "softpipe", "SWR", "Software", "swrast"})
        if (name.find(soft) != std::string::npos) return true;
    return false;
}

}  // namespace

std::unique_ptr<GlWindow> GlWindow::open(const GlWindowDef& def, std::string& error) {
    if (!displayAvailable()) {
        error = "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = cat("no display to open a window on (", SDL_GetError(), ")");
        return nullptr;
    }
    // SDL falls back to drivers that show nothing; a window nobody sees is no window.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // No GlWindow exists yet to undo the initialisation, so it is undone by hand here. A driver
    // named in SDL_VIDEODRIVER is accepted even if it shows nothing.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        error = "no display to open a window on (only SDL's " + driver + " driver works here)";
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // before the loop.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);  // nothing is drawn through a stencil
    std::unique_ptr<GlWindow> w(new GlWindow());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (def.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (def.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Multisampled if the driver offers it, else a plain window: the edges only look rougher.
    for (const int samples : {std::max(def.samples, 0), 0}) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        w->window_ = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, def.width, def.height, flags);
        if (w->window_) w->context_ = SDL_GL_CreateContext(w->window_);
        // The renderer's name is known only once a context exists, so a multisampled window on a
        // CPU rasteriser is made first and then given up for a plain one.
        if (w->context_ && (samples == 0 || def.samplesOnSoftware || !softwareRenderer())) {
            w->samples_ = samples;
            break;
        }
        if (samples == 0) break;  // the plain window: its failure is reported below
        // The context goes before its window. Both pointers are cleared so that the next pass, or
        // the destructor, does not meet a deleted handle.
        if (w->context_) SDL_GL_DeleteContext(w->context_);
        w->context_ = nullptr;
        if (w->window_) SDL_DestroyWindow(w->window_);
        w->window_ = nullptr;
    }
    // From here on a return lets w's destructor release the context, the window and the SDL
    // subsystems.
    if (!w->window_) {
        error = cat("cannot open a window (", SDL_GetError(), ")");
        return nullptr;
    }
    w->fullscreen_ = def.fullscreen;
    if (!w->context_) {
        error = cat("cannot create an OpenGL 3.3 core context (", SDL_GetError(), ")");
        return nullptr;
    }
    // epoxy gives the version as major times ten plus minor: 32 is reported as "3.2" and refused.
    if (epoxy_gl_version() < 33) {
        error = cat("the OpenGL driver offers version ", epoxy_gl_version() / 10, ".",
                    epoxy_gl_version() % 10, ", the game needs 3.3");
        return nullptr;
    }
    if (w->samples_ > 0) glEnable(GL_MULTISAMPLE);
    // Where the driver cannot wait for the display this fails; the game paces itself then.
    w->vsync_ = def.vsync && SDL_GL_SetSwapInterval(1) == 0;
    // Set explicitly, because the interval a new context starts with is up to the driver.
    if (!def.vsync) SDL_GL_SetSwapInterval(0);
    return w;
}

// The quit balances the SDL_InitSubSystem in open(); SDL counts these calls per subsystem.
GlWindow::~GlWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void GlWindow::swap() {
    SDL_GL_SwapWindow(window_);
}

// If SDL refuses the switch, fullscreen() goes on reporting the former state.
void GlWindow::setFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        fullscreen_ = on;
}

// On a high-DPI display this can exceed the window's size: 1280x720 at double scale is 2560x1440
// pixels.
void GlWindow::drawableSize(int& w, int& h) const {
    SDL_GL_GetDrawableSize(window_, &w, &h);
}

int GlWindow::refreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

std::string GlWindow::rendererName() const {
    const auto* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return cat(r ? r : "?", ", OpenGL ", v ? v : "?");
}

std::uint32_t GlWindow::windowId() const {
    return SDL_GetWindowID(window_);
}

}  // namespace engine
