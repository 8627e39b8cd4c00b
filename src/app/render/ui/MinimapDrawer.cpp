/*
 * Draws the minimap from back to front: the panel, the level's pieces clipped inside it, the
 * enemies' markers and last the player's own mark. One MapFrame, built from the followed player's
 * transform, places everything that lies in the world, so the map turns with the player and the
 * player's mark never has to. With no followed player only the panel is drawn.
 */
#include "app/render/ui/MinimapDrawer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/packages/MinimapMarker.h"
#include "platform/packages/MinimapOverlay.h"
#include "platform/packages/MinimapShape.h"

namespace app {

namespace {

using platform::MinimapKind;
using Point = QuadBatch::Point;

constexpr float rangeMetres = 70.0f;  // from the player to the rim
constexpr Rgba enemyColour{0.95f, 0.25f, 0.2f, 1.0f};
constexpr Rgba playerColour{0.35f, 0.75f, 1.0f, 1.0f};
constexpr Rgba roadColour{0.55f, 0.6f, 0.68f, 0.9f};
constexpr Rgba buildingColour{0.86f, 0.82f, 0.72f, 0.95f};
constexpr Rgba edgeColour{1.0f, 0.62f, 0.12f, 1.0f};
constexpr Rgba checkpointColour{0.3f, 0.9f, 0.45f, 1.0f};
constexpr Rgba finishColour{1.0f, 1.0f, 1.0f, 1.0f};
// So a wall a metre thick still shows as a line.
constexpr float thinnestPixels = 2.5f;

// From the world onto the map: in the player's own frame x is to its right and z ahead,
// which is up the map.
struct MapFrame {
    const platform::SceneObject& player;
    float cx, cy, pixelsPerMetre;

    // Screen y grows downwards, so what lies ahead is subtracted. At 2 pixels a metre, a point 10
    // to the right and 20 ahead lands 20 pixels right of the centre and 40 above it.
    Point at(const platform::Vec3& world) const {
        const platform::Vec3 local = player.inverseTransformPoint(world);
        return {cx + local.x * pixelsPerMetre, cy - local.z * pixelsPerMetre};
    }
};

Point plus(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point minus(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point times(Point a, float k) { return {a.x * k, a.y * k}; }

// A side of at least the thinnest line, grown about its middle.
Point atLeastThin(Point side) {
    // A side of (0.6, 0.8) is 1 pixel long and becomes (1.5, 2), keeping its direction. A side of
    // no length has no direction to keep, so it is laid along x.
    const float length = std::hypot(side.x, side.y);
    if (length >= thinnestPixels) return side;
    return length > 0.0f ? times(side, thinnestPixels / length) : Point{thinnestPixels, 0.0f};
}

// The footprint is the unit square around the object's origin on its local ground plane, carried
// through the object's transform and then the map's. Three corners are enough, as the result is a
// parallelogram.
void drawFootprint(QuadBatch& batch, const MapFrame& map, const platform::SceneObject& object,
                   const Rgba& colour) {
    const Point p0 = map.at(object.transformPoint({-0.5f, 0.0f, -0.5f}));
    const Point p1 = map.at(object.transformPoint({0.5f, 0.0f, -0.5f}));
    const Point p3 = map.at(object.transformPoint({-0.5f, 0.0f, 0.5f}));
    // The middle is taken from the true sides, before they are thickened, so that a thin wall
    // grows equally to both sides and stays where it is.
    const Point middle = plus(p0, times(plus(minus(p1, p0), minus(p3, p0)), 0.5f));
    const Point a = times(atLeastThin(minus(p1, p0)), 0.5f);
    const Point b = times(atLeastThin(minus(p3, p0)), 0.5f);
    // The corners go round the outline in order, which the batch needs to fill the shape as a fan.
    batch.addShape({minus(minus(middle, a), b), minus(plus(middle, a), b), plus(plus(middle, a), b),
                    plus(minus(middle, a), b)},
                   colour);
}

platform::ScreenRect square(Point centre, float side) {
    return {centre.x - side / 2, centre.y - side / 2, centre.x + side / 2, centre.y + side / 2};
}

// The finish leaves the switch to share the final return, which also gives a colour to a value
// outside the enum.
Rgba colourOf(MinimapKind kind) {
    switch (kind) {
        case MinimapKind::Road: return roadColour;
        case MinimapKind::Building: return buildingColour;
        case MinimapKind::Edge: return edgeColour;
        case MinimapKind::Checkpoint: return checkpointColour;
        case MinimapKind::Finish: break;
    }
    return finishColour;
}

// Roads under buildings, the edge over both, then the marks.
int layerOf(MinimapKind kind) {
    switch (kind) {
        case MinimapKind::Road: return 0;
        case MinimapKind::Building: return 1;
        case MinimapKind::Edge: return 2;
        case MinimapKind::Checkpoint:
        case MinimapKind::Finish: break;
    }
    return 3;
}

void drawLevel(SpriteBook& sprites, QuadBatch& batch,
               const std::vector<const platform::MinimapShape*>& shapes, const MapFrame& map,
               float scale) {
    const float mark = 22.0f * scale;
    // One pass over the list for each layer gives the drawing order without sorting, and pieces of
    // one layer keep their scene order. The upper bound has to match the highest number layerOf
    // returns.
    for (int layer = 0; layer <= 3; ++layer)
        for (const auto* shape : shapes) {
            if (!shape->enabled() || layerOf(shape->kind) != layer) continue;
            const platform::SceneObject& object = shape->object();
            if (layer < 3) {
                drawFootprint(batch, map, object, colourOf(shape->kind));
                continue;
            }
            const char* sprite =
                shape->kind == MinimapKind::Finish ? "minimap_finish" : "minimap_checkpoint";
            // Only the mark's centre goes through the map, so it stays upright and keeps its size
            // however the player turns.
            sprites.draw(sprite, square(map.at(object.position()), mark), colourOf(shape->kind),
                         1.0f, scale);
        }
}

}  // namespace

void drawMinimap(SpriteBook& sprites, QuadBatch& batch, const MinimapPieces& pieces,
                 const platform::MinimapOverlay& minimap, const platform::ScreenRect& rect,
                 float scale) {
    sprites.draw("minimap", rect, {1, 1, 1, 1}, 1.0f, scale);
    const platform::SceneObject* player = minimap.followedPlayer.get();
    if (!player) return;
    const float inset = 6.0f * scale;
    // Half the shorter side less a margin. A panel 200 pixels square at scale 1 gives a radius of
    // 90, so 70 metres fill it at about 1.29 pixels a metre.
    const float radius = std::min(rect.width(), rect.height()) / 2.0f - 10.0f * scale;
    const MapFrame map{*player, (rect.left + rect.right) / 2.0f, (rect.top + rect.bottom) / 2.0f,
                       radius / rangeMetres};
    // Footprints can reach far past the panel, so they are cut to its inside. The clip is lifted
    // again before the markers, which are therefore not cut when they sit near the edge.
    batch.setClip(platform::ScreenRect{rect.left + inset, rect.top + inset, rect.right - inset,
                                       rect.bottom - inset});
    drawLevel(sprites, batch, pieces.shapes, map, scale);
    batch.setClip(std::nullopt);
    const float mark = 16.0f * scale;
    for (const auto* marker : pieces.markers) {
        if (!marker->markerActive || !marker->enabled()) continue;
        Point at = minus(map.at(marker->object().position()), {map.cx, map.cy});
        const float length = std::hypot(at.x, at.y);
        // Pulls a distant enemy in along its own direction: with a radius of 90, an offset of
        // (180, 0) becomes (90, 0). The offset is measured from the map's centre for this, and the
        // centre is added back when drawing.
        if (length > radius) at = times(at, radius / length);
        sprites.draw("minimap_enemy", square(plus(at, {map.cx, map.cy}), mark), enemyColour, 1.0f,
                     scale);
    }
    sprites.draw("minimap_player", square({map.cx, map.cy}, 26.0f * scale), playerColour, 1.0f,
                 scale);
}

}  // namespace app
