#include "PlatformFixture.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UILayout.h"

namespace platform_tests {
namespace {

using platform::ScreenRect;
using platform::UILayout;

json rect(const json& anchors, const json& offsets) {
    return ts::component("UIRect", {{"anchors", anchors}, {"offsets", offsets}});
}

using PlatformLayout = PlatformFixture;

// A 160 x 100 box 40 pixels in from the bottom-right corner, inside a panel that fills the
// screen less a 20-pixel margin, and a label filling the box's top half.
TEST_F(PlatformLayout, RectanglesFollowTheirAnchorsAndScaleToFitTheScreen) {
    load(json::array(
        {sceneObject(1, "Panel", {rect({0, 0, 1, 1}, {20, 20, -20, -20})},
                     {sceneObject(2, "Box", {rect({1, 1, 1, 1}, {-200, -140, -40, -40})},
                                  {sceneObject(3, "Label", {rect({0, 0, 1, 0.5}, {0, 0, 0, 0})}),
                                   sceneObject(4, "Plain")})})}));
    struct Case {
        const char* screen;
        int width, height;
        ScreenRect box, label;
    };
    const Case cases[] = {
        {"reference", 1280, 720, {1060, 560, 1220, 660}, {1060, 560, 1220, 610}},
        // Twice the height of the reference: everything doubles.
        {"16:9 at 1440p", 2560, 1440, {2120, 1120, 2440, 1320}, {2120, 1120, 2440, 1220}},
        // 21:9 keeps the reference height; the extra width goes to the anchors.
        {"21:9", 1680, 720, {1460, 560, 1620, 660}, {1460, 560, 1620, 610}},
        // 4:3 keeps the reference width; the extra height goes to the anchors.
        {"4:3", 1280, 960, {1060, 800, 1220, 900}, {1060, 800, 1220, 850}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        const UILayout layout(c.width, c.height);
        const ScreenRect box = layout.rectOf(object("Box"));
        const ScreenRect label = layout.rectOf(object("Label"));
        for (auto [got, want] : {std::pair{box, c.box}, std::pair{label, c.label}}) {
            EXPECT_FLOAT_EQ(got.left, want.left);
            EXPECT_FLOAT_EQ(got.top, want.top);
            EXPECT_FLOAT_EQ(got.right, want.right);
            EXPECT_FLOAT_EQ(got.bottom, want.bottom);
        }
        // Without a rectangle of its own an object fills its parent's.
        EXPECT_FLOAT_EQ(layout.rectOf(object("Plain")).width(), box.width());
    }
}

}  // namespace
}  // namespace platform_tests
