/*
 * Checks scripts that change only what the player sees: a scrolling texture, a spinning wheel and
 * a distance bar. Each test loads a small scene, runs frames and compares the outcome with a value
 * worked out by hand. The bar tests share a fixture that moves the goal, steps one frame and reads
 * the fill, so each reading reflects the position just set.
 */
#include <glm/gtc/quaternion.hpp>

#include "WorldFixture.h"
#include "platform/render/Material.h"
#include "platform/ui/UIImage.h"
#include "world/DistanceScriptTest.h"

using nlohmann::json;
using platform::Vec3;
using testing_support::sceneObject;

namespace {

class DecorationTest : public testing_support::WorldFixture {};

TEST_F(DecorationTest, ScrollingTextureMovesOneWidthInTwoSecondsOfGameTime) {
    load(json::array(
        {sceneObject(1, "Road",
                     {testing_support::component("MeshRenderer", {{"material", {{"ref", 2}}}}),
                      testing_support::component("textureoffset")}),
         sceneObject(2, "Asphalt", {testing_support::component("Material")})}));
    // The renderer on Road refers to this material by its id, so the scrolling is read here.
    auto& material = component<platform::Material>("Asphalt");
    seconds(2.0);
    // Half a width a second for two seconds gives 1.0; the offset is not wrapped back to 0.
    EXPECT_NEAR(material.textureOffset.x, 1.0f, 1e-5f);
    EXPECT_EQ(material.textureOffset.y, 0.0f);

    // Frames still run at time scale 0, but game time stands still and so must the texture.
    engine().setTimeScale(0.0f);
    seconds(1.0);
    EXPECT_NEAR(material.textureOffset.x, 1.0f, 1e-5f);
}

TEST_F(DecorationTest, WheelSpinsAQuarterTurnASecondAboutItsOwnForwardAxis) {
    json wheel =
        sceneObject(1, "Wheel", {testing_support::component("WheelRotateScript", {{"speed", 90}})});
    // Turned 30 degrees, the wheel's own forward differs from the world's z, so a spin about the
    // world axis would fail.
    wheel["euler"] = {0, 30, 0};
    load(json::array({wheel}));
    const platform::Quat start = object("Wheel").rotation();
    seconds(1.0);
    const platform::Quat quarter = start * glm::angleAxis(glm::radians(90.0f), Vec3(0, 0, 1));
    // A quaternion and its negative are the same rotation, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(object("Wheel").rotation(), quarter)), 1.0f, 1e-6f);
    EXPECT_NEAR(glm::distance(object("Wheel").forward(), start * Vec3(0, 0, 1)), 0.0f, 1e-5f);
}

// The bar stands at the origin; its full-bar reference lies 100.7 units away along x.
class DistanceBarTest : public testing_support::WorldFixture {
protected:
    void loadBar(float referenceDistance) {
        const json bar = testing_support::component(
            "DistanceScriptTest", {{"cube", 2}, {"cube1", 3}, {"fillbar", {{"ref", 4}}}});
        load(json::array({sceneObject(1, "Meter", {bar}), sceneObject(2, "Goal"),
                          placed(sceneObject(3, "Start"), Vec3(referenceDistance, 0, 0)),
                          sceneObject(4, "Bar", {testing_support::component("UIImage")})}));
    }
    float fillAt(float goalDistance) {
        object("Goal").setPosition(Vec3(0, 0, goalDistance));
        frames(1);
        return component<platform::UIImage>("Bar").fill();
    }
};

TEST_F(DistanceBarTest, FillIsTheWholeUnitDistanceOverTheWholeUnitStartDistance) {
    loadBar(100.7f);
    frames(1);
    // Both distances lose their fraction before the division: 100.7 becomes 100 and 50.9 becomes
    // 50, giving 0.5. A goal at 150 is capped at 1, and one at 0.9 counts as 0.
    EXPECT_EQ(component<game::DistanceScriptTest>("Meter").distance, 100.0f);
    const struct {
        float goal;
        float fill;
    } cases[] = {{50.9f, 0.5f},  {50.1f, 0.5f},  {51.0f, 0.51f},
                 {100.0f, 1.0f}, {150.0f, 1.0f}, {0.9f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.goal);
        EXPECT_FLOAT_EQ(fillAt(c.goal), c.fill);
    }
}

TEST_F(DistanceBarTest, StartUnderOneUnitShowsAFullBarAndALostGoalFreezesIt) {
    loadBar(0.6f);
    // A start distance of 0.6 is cut to 0, so there is nothing to divide by; the bar reads full
    // wherever the goal is.
    EXPECT_FLOAT_EQ(fillAt(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(fillAt(7.0f), 1.0f);

    engine().remove(object("Goal"));
    frames(1);
    // A value set by hand shows whether the script still writes: it would not stay at 0.3
    // otherwise.
    component<platform::UIImage>("Bar").setFill(0.3f);
    frames(1);
    EXPECT_FLOAT_EQ(component<platform::UIImage>("Bar").fill(), 0.3f);
}

}  // namespace
