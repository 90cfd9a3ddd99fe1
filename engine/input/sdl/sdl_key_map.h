#pragma once
// SDL scancodes → the engine's keys (by position, so WASD stays WASD on any layout).

#include <SDL2/SDL_scancode.h>

#include "engine/input/key.h"

namespace engine {

Key keyFromScancode(SDL_Scancode code);
PadButton padButtonFromSdl(int sdlButton);
PadAxis padAxisFromSdl(int sdlAxis);

}  // namespace engine
