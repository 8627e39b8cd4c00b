#pragma once
#include "app/render/ui/SpriteBook.h"

namespace platform {
class Engine;
class MinimapOverlay;
}  // namespace platform

namespace app {

// The minimap: a panel around the followed player, turned so the player heads up the map,
// with a mark for every enemy whose marker is on; enemies out of range sit on the rim.
void drawMinimap(SpriteBook& sprites, const platform::Engine& engine,
                 const platform::MinimapOverlay& minimap, const platform::ScreenRect& rect,
                 float scale);

}  // namespace app
