/*
 * Finds an object's screen rectangle by recursing up to the root, then applying each UIRect on the
 * way back down, starting from the whole screen.
 */
#include "platform/ui/UILayout.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/ui/UIRect.h"

namespace platform {

// A 960 x 720 screen gives min(0.75, 1) = 0.75 for the general scale but 720 / 720 = 1 for thumb
// controls.
UILayout::UILayout(int screenWidth, int screenHeight)
    : scale_(std::min(static_cast<float>(screenWidth) / referenceWidth,
                      static_cast<float>(screenHeight) / referenceHeight)),
      thumbScale_(static_cast<float>(std::min(screenWidth, screenHeight)) / referenceHeight),
      screen_{0.0f, 0.0f, static_cast<float>(screenWidth), static_cast<float>(screenHeight)} {}

ScreenRect UILayout::rectOf(const SceneObject& object) const {
    bool inThumb = false;
    return rectOf(object, inThumb);
}

ScreenRect UILayout::rectOf(const SceneObject& object, bool& inThumb) const {
    // The ancestors go first: this call also sets inThumb if one of them is a thumb control, which
    // the scale below depends on.
    const ScreenRect parent = object.parent() ? rectOf(*object.parent(), inThumb) : screen_;
    const auto* rect = object.getComponent<UIRect>();
    if (!rect) return parent;
    inThumb = inThumb || rect->thumb;
    const float scale = inThumb ? thumbScale_ : scale_;
    auto along = [](float from, float to, float fraction) { return from + (to - from) * fraction; };
    const Edges& a = rect->anchors;
    const Edges& o = rect->offsets;
    // With a parent from 0 to 1280, anchor 0.5, offset -50 and scale 0.75, the left edge is 640 -
    // 37.5 = 602.5.
    return ScreenRect{along(parent.left, parent.right, a.left) + o.left * scale,
                      along(parent.top, parent.bottom, a.top) + o.top * scale,
                      along(parent.left, parent.right, a.right) + o.right * scale,
                      along(parent.top, parent.bottom, a.bottom) + o.bottom * scale};
}

}  // namespace platform
