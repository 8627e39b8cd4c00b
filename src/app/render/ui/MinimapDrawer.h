#pragma once
#include "app/render/ui/QuadBatch.h"
#include "app/render/ui/SpriteBook.h"

namespace platform {
class Engine;
class MinimapOverlay;
}  // namespace platform

namespace app {

// The minimap: a panel around the followed player, turned so the player heads up the map.
// It draws the level round the player from the pieces the scene marks (roads, buildings and
// the level's edge as their footprints, checkpoints as rings, the finish as a flag), then a
// dot for every enemy whose marker is on; enemies out of range sit on the rim.
void drawMinimap(SpriteBook& sprites, QuadBatch& batch, const platform::Engine& engine,
                 const platform::MinimapOverlay& minimap, const platform::ScreenRect& rect,
                 float scale);

}  // namespace app
