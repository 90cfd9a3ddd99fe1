#pragma once
// GlWindow: the game's SDL2 window with an OpenGL 3.3 core context (resizable, with a
// fullscreen toggle). open() reports a missing display or a failing context as an error
// text and returns nullptr; it never exits.

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct GlWindowDef {
    std::string title = "Parkade";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool resizable = true;
    bool vsync = true;
    int samples = 4;  // multisampling of the window's pixels (anti-aliased edges); 0: off
    // A software rasteriser pays for every sample on the CPU (4x costs more than a whole
    // night level): there the window is single-sampled unless this asks for samples anyway.
    bool samplesOnSoftware = false;
};

class GlWindow {
  public:
    static std::unique_ptr<GlWindow> open(const GlWindowDef& def, std::string& error);
    /// True when there is a display to try (X11 or Wayland, or a video driver chosen with
    /// SDL_VIDEODRIVER).
    static bool displayAvailable();
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    void swap();
    void setFullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }
    /// The drawable size in pixels (the screen size the game sees).
    void drawableSize(int& w, int& h) const;
    /// True when the swap waits for the display's refresh.
    bool vsync() const { return vsync_; }
    /// Samples per pixel the window got (0 when the driver offers none, or renders in
    /// software and the definition did not insist).
    int samples() const { return samples_; }
    /// Refresh rate of the window's display in Hz, 0 when unknown.
    int refreshRate() const;
    std::string rendererName() const;
    SDL_Window* sdl() const { return window_; }
    std::uint32_t windowId() const;

  private:
    GlWindow() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool fullscreen_ = false;
    bool vsync_ = false;
    int samples_ = 0;
};

}  // namespace engine
