/*
 * Checks that an image's fill is held between 0 and 1, both when loaded and when set.
 */
#include <limits>

#include "PlatformFixture.h"
#include "platform/ui/UIImage.h"

namespace platform_tests {
namespace {

using platform::UIImage;

using PlatformImage = PlatformFixture;

TEST_F(PlatformImage, FillStaysBetweenZeroAndOne) {
    struct Case {
        float given, shown;
    };
    // NaN compares false with everything, so a clamp built on comparisons alone could let it
    // through; it has to come out as 0.
    const Case cases[] = {{-0.5f, 0.0f},
                          {0.25f, 0.25f},
                          {1.5f, 1.0f},
                          {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    load(json::array({sceneObject(1, "Bar", {ts::component("UIImage", {{"fill", 2.5}})})}));
    UIImage& bar = component<UIImage>("Bar");
    EXPECT_EQ(bar.fill(), 1.0f);  // loaded out of range
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        bar.setFill(c.given);
        EXPECT_EQ(bar.fill(), c.shown);
    }
}

}  // namespace
}  // namespace platform_tests
