#pragma once
// The size of the game's screen in pixels: the window's drawable size, or a fixed size
// headless. Set by the window; read by the UI canvas and the cameras.

namespace engine {

struct Screen {
    static int width();
    static int height();
    static void setSize(int w, int h);
};

}  // namespace engine
