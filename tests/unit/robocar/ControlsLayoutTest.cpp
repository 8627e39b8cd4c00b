// The thumb controls follow the button size and the left-handed setting: drawn and hit where
// the settings put them, a group keeping its own order, and back where the scene had them.
#include "../support/GameFixture.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIHitTest.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UIText.h"

namespace robocar_tests {
namespace {

using nlohmann::json;
namespace ts = testing_support;
using platform::ScreenRect;

json rect(const json& anchors, const json& offsets) {
    return ts::component("UIRect", {{"anchors", anchors}, {"offsets", offsets}});
}
json button() { return ts::component("UIButton"); }
json caption(int id, const std::string& name, float size) {
    return ts::sceneObject(id, name,
                           {ts::component("UIText", {{"text", "Go"}, {"fontSize", size}}),
                            rect({0, 0, 1, 1}, {8, 4, -8, -4})});
}

class ControlsLayout : public ts::GameFixture {
protected:
    // A fire button over the bottom-right corner, a steering pair along the bottom-left one,
    // and a health bar top-left that is not a thumb control.
    void loadControls() {
        load(json::array({ts::sceneObject(
            1, "Canvas", {ts::component("ControlsLayout", {{"Controls", {2, 4}}})},
            {ts::sceneObject(2, "Fire", {button(), rect({1, 1, 1, 1}, {-190, -400, -40, -250})},
                             {caption(3, "FireCaption", 32)}),
             ts::sceneObject(
                 4, "Steering", {rect({0, 1, 0, 1}, {30, -190, 390, -40})},
                 {ts::sceneObject(5, "Left", {button(), rect({0, 0.5, 0, 0.5}, {0, -75, 170, 75})},
                                  {caption(6, "LeftCaption", 24)}),
                  ts::sceneObject(7, "Right",
                                  {button(), rect({1, 0.5, 1, 0.5}, {-170, -75, 0, 75})})}),
             ts::sceneObject(8, "HealthBar", {rect({0, 0, 0, 0}, {30, 24, 390, 58})})})}));
        frames(1);
    }
    ScreenRect at(const std::string& name) {
        return platform::UILayout(1280, 720).rectOf(object(name));
    }
    platform::UIButton* hit(float x, float y) {
        return platform::buttonAt(engine(), platform::UILayout(1280, 720), x, y);
    }
    static void expectRect(const ScreenRect& got, const ScreenRect& want) {
        EXPECT_FLOAT_EQ(got.left, want.left);
        EXPECT_FLOAT_EQ(got.top, want.top);
        EXPECT_FLOAT_EQ(got.right, want.right);
        EXPECT_FLOAT_EQ(got.bottom, want.bottom);
    }
};

TEST_F(ControlsLayout, TheSettingsSizeAndMirrorTheControlsAtOnceAndTheHitTestFollows) {
    loadControls();
    const ScreenRect fire{1090, 320, 1240, 470}, left{30, 530, 200, 680}, right{220, 530, 390, 680},
        health{30, 24, 390, 58};
    expectRect(at("Fire"), fire);
    expectRect(at("Left"), left);

    settings().setLeftHanded(true);
    settings().setButtonSize(1.2f);
    frames(1);
    // Mirrored, and grown about the corner it hangs from: 40 px in becomes 48.
    expectRect(at("Fire"), {48, 240, 228, 420});
    // The pair moved to the right as one, left still left of right.
    expectRect(at("Left"), {812, 492, 1016, 672});
    expectRect(at("Right"), {1040, 492, 1244, 672});
    expectRect(at("HealthBar"), health);
    EXPECT_FLOAT_EQ(component<platform::UIText>("FireCaption").fontSize, 32.0f * 1.2f);
    EXPECT_EQ(hit(100, 300), object("Fire").getComponent<platform::UIButton>());
    EXPECT_EQ(hit(1165, 395), nullptr);  // where it was

    // Shrunk, text stays readable: a 24 px caption keeps its size.
    settings().setButtonSize(0.9f);
    frames(1);
    EXPECT_FLOAT_EQ(component<platform::UIText>("FireCaption").fontSize, 32.0f * 0.9f);
    EXPECT_FLOAT_EQ(component<platform::UIText>("LeftCaption").fontSize, 24.0f);

    settings().setLeftHanded(false);
    settings().setButtonSize(1.0f);
    frames(1);
    expectRect(at("Fire"), fire);
    expectRect(at("Left"), left);
    expectRect(at("Right"), right);
    EXPECT_EQ(hit(1165, 395), object("Fire").getComponent<platform::UIButton>());
}

TEST_F(ControlsLayout, ALevelStartsWithTheStoredSettingsLaidOut) {
    settings().setLeftHanded(true);
    loadControls();
    expectRect(at("Fire"), {40, 320, 190, 470});
}

}  // namespace
}  // namespace robocar_tests
