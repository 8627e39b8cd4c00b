#pragma once
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/UILayout.h"

namespace platform {
struct CameraView;
class SceneObject;
}  // namespace platform

namespace app {

class QuadBatch;
class SpriteBook;

// Images placed in the world rather than on the screen (an enemy's health bar) float over
// their object, smaller the further it is, drawn under the rest of the UI. Only those near
// enough to matter are drawn, so distant fights do not clutter the screen, and a wall or
// building nearer than the bar's point hides it, as it hides the enemy under it. An icon
// floating so (the crosshair) keeps one size, centred on its point, over everything.
struct FloatingBarPlace {
    platform::ScreenRect rect;
    // The point's depth as the scene's depth test sees it (normalised device coordinates).
    float depth = 0.0f;
};

// Where a bar floating at AT is drawn: its bottom edge centred on the point, at the point's
// depth; none when the point is behind the camera, off the screen or beyond the bars' reach.
std::optional<FloatingBarPlace> floatingBarPlace(const platform::CameraView& camera,
                                                 const platform::Vec3& at,
                                                 const platform::UILayout& layout);

// Draws the images of OBJECTS, the scene's active objects with an image and no UI rectangle.
void drawFloatingBars(SpriteBook& sprites, QuadBatch& batch,
                      const std::vector<const platform::SceneObject*>& objects,
                      const platform::CameraView& camera, const platform::UILayout& layout);

}  // namespace app
