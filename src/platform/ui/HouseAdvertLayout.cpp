/*
 * Computes the advert rectangles by scaling fixed reference sizes to the screen and centring each
 * box horizontally in the screen or the panel.
 */
#include "platform/ui/HouseAdvertLayout.h"

namespace platform {

namespace {
// A WIDTH x HEIGHT box centred across the screen, TOP reference pixels from ORIGIN's top.
ScreenRect centredBox(const UILayout& layout, const ScreenRect& origin, float top, float width,
                      float height) {
    const float s = layout.scale();
    const float middle = (origin.left + origin.right) / 2.0f;
    return {middle - width * s / 2.0f, origin.top + top * s, middle + width * s / 2.0f,
            origin.top + (top + height) * s};
}
}  // namespace

HouseAdvertLayout::HouseAdvertLayout(const UILayout& layout) {
    const ScreenRect screen = layout.screen();
    const float s = layout.scale();
    banner = centredBox(layout, screen, 0.0f, 640.0f, 64.0f);
    // Dividing by the scale turns the screen height into reference pixels: a height of 720 there
    // puts the panel's top at (720 - 560) / 2 = 80.
    const float panelTop = (screen.height() / s - 560.0f) / 2.0f;
    panel = centredBox(layout, screen, panelTop, 1000.0f, 560.0f);
    // From here on tops count from the panel, so panel must be set first.
    title = centredBox(layout, panel, 40.0f, 900.0f, 70.0f);
    message = centredBox(layout, panel, 140.0f, 860.0f, 180.0f);
    countdown = centredBox(layout, panel, 340.0f, 860.0f, 50.0f);
    closeButton = centredBox(layout, panel, 430.0f, 280.0f, 96.0f);
}

}  // namespace platform
