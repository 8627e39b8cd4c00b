#pragma once
#include <SDL_events.h>

#include "app/render/UiPass.h"

namespace platform {
class Engine;
}

namespace app {

// Where every window event the window does not keep for itself (closing, resizing) goes:
// pointers, fingers, keys and pads, handed to the game's input in the window's pixels.
void feedInput(const SDL_Event& event, platform::Engine& engine, const Viewport& viewport);

}  // namespace app
