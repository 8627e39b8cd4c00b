/*
 * Draws the map picture, then a mark for each active marker, then the player's arrow on top.
 * Marker positions are taken in the player's frame, so the map turns with the player while the
 * arrow stays fixed at the centre.
 */
#include "app/render/ui/MinimapDrawer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/packages/MinimapMarker.h"
#include "platform/packages/MinimapOverlay.h"

namespace app {

namespace {
constexpr float rangeMetres = 70.0f;  // from the player to the rim
constexpr Rgba enemyColour{0.95f, 0.25f, 0.2f, 1.0f};
constexpr Rgba playerColour{0.35f, 0.75f, 1.0f, 1.0f};
}  // namespace

void drawMinimap(SpriteBook& sprites, const platform::Engine& engine,
                 const platform::MinimapOverlay& minimap, const platform::ScreenRect& rect,
                 float scale) {
    sprites.draw("minimap", rect, {1, 1, 1, 1}, 1.0f, scale);
    const platform::SceneObject* player = minimap.followedPlayer.get();
    // With no player to measure from, only the empty map is drawn.
    if (!player) return;
    const float cx = (rect.left + rect.right) / 2.0f, cy = (rect.top + rect.bottom) / 2.0f;
    // The margin of 10 exceeds half a mark, which is 8, so a mark on the rim stays inside the
    // rectangle.
    const float radius = std::min(rect.width(), rect.height()) / 2.0f - 10.0f * scale;
    const float mark = 16.0f * scale;
    for (auto* marker : engine.findComponents<platform::MinimapMarker>()) {
        if (!marker->markerActive || !marker->enabled()) continue;
        // In the player's own frame: x to its right, z ahead, which is up the map.
        const platform::Vec3 local = player->inverseTransformPoint(marker->object().position());
        float x = local.x / rangeMetres, y = -local.z / rangeMetres;
        const float length = std::hypot(x, y);
        // Markers out of range are pulled back to the rim in their own direction: 35 to the right
        // and 70 ahead gives (0.5, -1), of length 1.118, and becomes (0.45, -0.89).
        if (length > 1.0f) x /= length, y /= length;
        const platform::ScreenRect at{cx + x * radius - mark / 2, cy + y * radius - mark / 2,
                                      cx + x * radius + mark / 2, cy + y * radius + mark / 2};
        sprites.draw("minimap_enemy", at, enemyColour, 1.0f, scale);
    }
    const float arrow = 26.0f * scale;
    sprites.draw("minimap_player", {cx - arrow / 2, cy - arrow / 2, cx + arrow / 2, cy + arrow / 2},
                 playerColour, 1.0f, scale);
}

}  // namespace app
