/*
 * Turns anchors and offsets into screen pixels. The constructor fixes one scale for both axes;
 * rectOf climbs to the root object and works back down, each parent's rectangle being the base for
 * its child.
 */
#include "platform/ui/UILayout.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/ui/UIRect.h"

namespace platform {

// The smaller ratio wins: 1024 x 768 gives 0.8 across and 1.07 down, so the scale is 0.8.
UILayout::UILayout(int screenWidth, int screenHeight)
    : scale_(std::min(static_cast<float>(screenWidth) / referenceWidth,
                      static_cast<float>(screenHeight) / referenceHeight)),
      screen_{0.0f, 0.0f, static_cast<float>(screenWidth), static_cast<float>(screenHeight)} {}

ScreenRect UILayout::rectOf(const SceneObject& object) const {
    const ScreenRect parent = object.parent() ? rectOf(*object.parent()) : screen_;
    const auto* rect = object.getComponent<UIRect>();
    if (!rect) return parent;
    auto along = [](float from, float to, float fraction) { return from + (to - from) * fraction; };
    const Edges& a = rect->anchors;
    const Edges& o = rect->offsets;
    // At scale 1.5 on a screen 1920 wide, a root object with left and right anchors 0.5 and
    // offsets -50 and 50 spans 885 to 1035.
    return ScreenRect{along(parent.left, parent.right, a.left) + o.left * scale_,
                      along(parent.top, parent.bottom, a.top) + o.top * scale_,
                      along(parent.left, parent.right, a.right) + o.right * scale_,
                      along(parent.top, parent.bottom, a.bottom) + o.bottom * scale_};
}

}  // namespace platform
