/*
 * Checks that a crosshair, a child of the eye, is placed on the surface straight ahead and returns
 * to its local origin when nothing is in reach.
 */
#include "RobocarFixture.h"

namespace robocar_tests {
namespace {

class RobocarEye : public RobocarFixture {};

TEST_F(RobocarEye, TheCrosshairSitsOnWhatLiesAheadWithinReachElseAtRest) {
    json eye =
        placed(40, "Eye", Vec3(0.0f, 1.0f, 0.0f), {ts::component("EyeScript", {{"CrossHair", 41}})},
               {{"children", {placed(41, "CrossHair", Vec3(0.0f), json::array())}}});
    json wall = placed(42, "Wall", Vec3(0.0f, 0.0f, 8.0f), {box(Vec3(10.0f, 10.0f, 1.0f))});
    load(json::array({eye, wall}));
    frames(2);
    // The wall is 1 unit deep and centred on z = 8, so its near face is at 7.5; y is the eye's own
    // height.
    EXPECT_NEAR(object("CrossHair").position().z, 7.5f, 1e-3f);
    EXPECT_NEAR(object("CrossHair").position().y, 1.0f, 1e-3f);

    // The order matters: the loop leaves the wall at -8, where the turned eye must find its face
    // at -7.5.
    for (float z : {22.0f, -8.0f}) {  // out of reach, then behind
        SCOPED_TRACE(z);
        object("Wall").setPosition(Vec3(0.0f, 0.0f, z));
        frames(2);
        EXPECT_EQ(object("CrossHair").localPosition(), Vec3(0.0f));
    }
    // Looking round at it again finds it.
    object("Eye").setRotation(platform::rotationFromEulerDegrees(Vec3(0, 180, 0)));
    frames(1);
    EXPECT_NEAR(object("CrossHair").position().z, -7.5f, 1e-3f);
}

}  // namespace
}  // namespace robocar_tests
