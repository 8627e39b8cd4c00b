#pragma once
#include <vector>

#include "app/render/ui/QuadBatch.h"
#include "app/render/ui/SpriteBook.h"

namespace platform {
class MinimapMarker;
class MinimapOverlay;
class MinimapShape;
}  // namespace platform

namespace app {

// What the minimap draws, of the scene's active objects: the level's pieces and the enemies'
// markers.
struct MinimapPieces {
    std::vector<const platform::MinimapShape*> shapes;
    std::vector<const platform::MinimapMarker*> markers;
};

// The minimap: a panel around the followed player, turned so the player heads up the map.
// It draws the level round the player from the pieces the scene marks (roads, buildings and
// the level's edge as their footprints, checkpoints as rings, the finish as a flag), then a
// dot for every enemy whose marker is on; enemies out of range sit on the rim.
void drawMinimap(SpriteBook& sprites, QuadBatch& batch, const MinimapPieces& pieces,
                 const platform::MinimapOverlay& minimap, const platform::ScreenRect& rect,
                 float scale);

}  // namespace app
