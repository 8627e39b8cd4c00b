#include "app/window/InputFeed.h"

namespace app {

// The input service takes its events from here once it lands.
void feedInput(const SDL_Event& /*event*/, platform::Engine& /*engine*/,
               const Viewport& /*viewport*/) {}

}  // namespace app
