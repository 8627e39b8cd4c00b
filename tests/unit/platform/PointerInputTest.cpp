// The touch layer on a 1280 x 720 screen: fingers press, hold, slide and lift over buttons
// placed by their rectangles, and overlays keep them from what lies under.
#include "PlatformFixture.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/PointerBlocker.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/UIButton.h"

namespace platform_tests {
namespace {

using platform::PointerInput;
using platform::UIButton;

json at(float left, float top, float right, float bottom) {
    return ts::component("UIRect",
                         {{"anchors", {0, 0, 0, 0}}, {"offsets", {left, top, right, bottom}}});
}

// Gun (100..300 square): held, press pings, release pongs, click adds 1.
// Menu (400..600, key M): click adds 10. Cover: an overlay over Menu's right half (its middle
// included), off at first. Dialog: a whole-screen overlay, off at first, with its own OK button
// (700..900, key Return) adding 100.
// Corner: 100 x 100, 100 in from the bottom-right corner; click adds 1000.
json pointerScene() {
    const json gun = ts::component("UIButton", {{"onPress", {binding(9, "Probe", "Ping")}},
                                                {"onRelease", {binding(9, "Probe", "Pong")}},
                                                {"onClick", {binding(9, "Probe", "Add", 1)}}});
    const json menu = ts::component("UIButton", {{"onClick", {binding(9, "Probe", "Add", 10)}}});
    const json ok = ts::component("UIButton", {{"onClick", {binding(9, "Probe", "Add", 100)}}});
    const json corner =
        ts::component("UIButton", {{"onClick", {binding(9, "Probe", "Add", 1000)}}});
    const auto key = [](const char* name) { return ts::component("KeyShortcut", {{"key", name}}); };
    return {sceneObject(1, "Gun", {gun, at(100, 100, 300, 300)}),
            sceneObject(2, "Menu", {menu, key("M"), at(400, 100, 600, 300)}),
            sceneObject(3, "Cover", {ts::component("PointerBlocker"), at(500, 100, 600, 300)},
                        json::array(), false),
            sceneObject(
                4, "Dialog",
                {ts::component("PointerBlocker", {{"wholeScreen", true}}), at(600, 400, 1000, 600)},
                {sceneObject(5, "Ok", {ok, key("Return"), at(100, 0, 300, 200)})}, false),
            sceneObject(6, "Corner",
                        {corner, ts::component("UIRect", {{"anchors", {1, 1, 1, 1}},
                                                          {"offsets", {-200, -200, -100, -100}}})}),
            sceneObject(9, "Target", {ts::component("Probe", {{"label", "t"}})})};
}

class PointerTest : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        load(pointerScene());
        takeJournal();
    }
    PointerInput& pointers() { return *engine().service<PointerInput>(); }
    UIButton& button(const std::string& name) { return component<UIButton>(name); }
    int clicks() { return component<Probe>("Target").counter; }
    // The frame's first step, alone: the probe counts clicks, not frames.
    void applyFingers() { pointers().beginFrame(0.0); }
};

TEST_F(PointerTest, EveryFingerHoldsItsOwnButton) {
    pointers().down(1, 200, 200);
    pointers().down(2, 450, 150);
    applyFingers();
    EXPECT_TRUE(button("Gun").pressed());
    EXPECT_TRUE(button("Menu").pressed());
    EXPECT_EQ(takeJournal(), std::vector<std::string>{"t:Ping"});

    pointers().up(2, 460, 160);  // lifted over it: a click
    pointers().up(1, 210, 210);
    applyFingers();
    EXPECT_EQ(clicks(), 11);
    EXPECT_FALSE(button("Gun").pressed());
    EXPECT_EQ(takeJournal(), std::vector<std::string>{"t:Pong"});
    EXPECT_EQ(pointers().fingersDown(), 0u);
}

TEST_F(PointerTest, AFingerSlidingOffAHeldButtonReleasesItWithoutAClick) {
    auto& fingers = pointers();
    fingers.down(1, 200, 200);
    fingers.move(1, 250, 250);  // still on it
    fingers.move(1, 350, 200);  // off it
    applyFingers();
    EXPECT_FALSE(button("Gun").pressed());
    EXPECT_EQ(takeJournal(), (std::vector<std::string>{"t:Ping", "t:Pong"}));

    // Back onto a held button it presses it again; onto a plain one it presses nothing.
    fingers.move(1, 200, 200);
    fingers.move(1, 450, 200);
    fingers.move(1, 460, 200);
    applyFingers();
    EXPECT_EQ(takeJournal(), (std::vector<std::string>{"t:Ping", "t:Pong"}));
    EXPECT_FALSE(button("Menu").pressed());
    fingers.up(1, 460, 200);
    applyFingers();
    EXPECT_EQ(clicks(), 0);  // neither button clicked
}

TEST_F(PointerTest, TwoFingersOnOneButtonHoldItUntilTheLastLetsGo) {
    auto& fingers = pointers();
    fingers.down(1, 150, 150);
    fingers.down(2, 250, 250);
    fingers.up(1, 150, 150);
    applyFingers();
    EXPECT_TRUE(button("Gun").pressed());
    EXPECT_EQ(takeJournal(), std::vector<std::string>{"t:Ping"});
    fingers.up(2, 250, 250);
    applyFingers();
    EXPECT_FALSE(button("Gun").pressed());
    EXPECT_EQ(takeJournal(), std::vector<std::string>{"t:Pong"});
    EXPECT_EQ(clicks(), 1);
}

TEST_F(PointerTest, OverlaysAndButtonsThatCannotFireTakeTheFinger) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        float x, y;
        int added;
    };
    const Case cases[] = {
        {"a plain tap", [] {}, 450, 150, 10},
        {"beside an overlay", [this] { object("Cover").setActive(true); }, 450, 150, 10},
        {"on an overlay", [this] { object("Cover").setActive(true); }, 550, 150, 0},
        {"under a dialog", [this] { object("Dialog").setActive(true); }, 450, 150, 0},
        {"on the dialog's button", [this] { object("Dialog").setActive(true); }, 750, 450, 100},
        {"not interactable", [this] { button("Menu").setInteractable(false); }, 450, 150, 0},
        {"its component off", [this] { button("Menu").setEnabled(false); }, 450, 150, 0},
        {"an overlay component off",
         [this] {
             object("Dialog").setActive(true);
             component<platform::PointerBlocker>("Dialog").setEnabled(false);
         },
         450, 150, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(pointerScene());
        c.setUp();
        pointers().down(1, c.x, c.y);
        pointers().up(1, c.x, c.y);
        applyFingers();
        EXPECT_EQ(clicks(), c.added);
    }
}

// A key works its button only where a finger tapping the button's middle would land on it.
TEST_F(PointerTest, AKeyReachesOnlyTheButtonAFingerOnItsMiddleWould) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        const char* key;
        int added;
    };
    const Case cases[] = {
        {"a plain key", [] {}, "M", 10},
        {"an overlay over its middle", [this] { object("Cover").setActive(true); }, "M", 0},
        {"under a dialog", [this] { object("Dialog").setActive(true); }, "M", 0},
        {"on the dialog's button", [this] { object("Dialog").setActive(true); }, "Return", 100},
        {"not interactable", [this] { button("Menu").setInteractable(false); }, "M", 0},
        {"an overlay component off",
         [this] {
             object("Dialog").setActive(true);
             component<platform::PointerBlocker>("Dialog").setEnabled(false);
         },
         "M", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(pointerScene());
        frames(1);  // the shortcuts start listening
        const int before = clicks();
        c.setUp();
        input().post(platform::input::KeyChanged{c.key, true});
        input().post(platform::input::KeyChanged{c.key, false});
        input().beginFrame(0.0);
        EXPECT_EQ(clicks() - before, c.added);
    }
}

// Three buttons share Escape: Pause (adds 1, opens the dialog), Skip drawn after it (adds 10)
// and the dialog's Resume (adds 100, closes the dialog), the dialog drawn last and covering
// the whole screen.
json sharedKeyScene() {
    const auto escape = ts::component("KeyShortcut", {{"key", "Escape"}});
    const json pause = ts::component(
        "UIButton",
        {{"onClick",
          {binding(9, "Probe", "Add", 1), binding(3, "SceneObject", "SetActive", true)}}});
    const json resume = ts::component(
        "UIButton",
        {{"onClick",
          {binding(9, "Probe", "Add", 100), binding(3, "SceneObject", "SetActive", false)}}});
    const json skip = ts::component("UIButton", {{"onClick", {binding(9, "Probe", "Add", 10)}}});
    return {sceneObject(1, "Pause", {pause, escape, at(100, 100, 300, 300)}),
            sceneObject(2, "Skip", {skip, escape, at(1000, 100, 1200, 300)}),
            sceneObject(
                3, "Dialog",
                {ts::component("PointerBlocker", {{"wholeScreen", true}}), at(400, 200, 900, 600)},
                {sceneObject(4, "Resume", {resume, escape, at(100, 100, 300, 300)})}, false),
            sceneObject(9, "Target", {ts::component("Probe", {{"label", "t"}})})};
}

// One press works one button, the topmost a finger could reach: the later drawn of two open
// ones, the dialog's own over what it covers; and the dialog it closes does not let the same
// press through to what lay under it.
TEST_F(PointerTest, AKeySharedByButtonsWorksTheTopmostReachableOneOnce) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        int added;
        bool dialogAfter;
    };
    const Case cases[] = {
        {"both open: the later drawn", [] {}, 10, false},
        {"the later one gone", [this] { object("Skip").setActive(false); }, 1, true},
        {"a dialog over both", [this] { object("Dialog").setActive(true); }, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(sharedKeyScene());
        frames(1);
        const int before = clicks();
        c.setUp();
        input().post(platform::input::KeyChanged{"Escape", true});
        input().post(platform::input::KeyChanged{"Escape", false});
        input().beginFrame(0.0);
        EXPECT_EQ(clicks() - before, c.added);
        EXPECT_EQ(object("Dialog").activeSelf(), c.dialogAfter);
    }
}

TEST_F(PointerTest, AButtonThatWentAwayUnderTheFingerDoesNotClickWhenItComesBack) {
    pointers().down(1, 450, 150);
    applyFingers();
    object("Menu").setActive(false);
    object("Menu").setActive(true);
    pointers().up(1, 450, 150);
    applyFingers();
    EXPECT_EQ(clicks(), 0);
}

TEST_F(PointerTest, FingersFollowTheScreenTheyAreOn) {
    // At 2560 x 1440 everything doubles: Gun spans 200..600.
    pointers().setScreen(2560, 1440);
    pointers().down(1, 500, 500);
    applyFingers();
    EXPECT_TRUE(button("Gun").pressed());
}

// The window resized again and again: each tap lands where the buttons are drawn on the screen
// of the moment, never where they were.
TEST_F(PointerTest, AfterEachResizeTapsLandWhereTheButtonsNowAre) {
    struct Case {
        const char* screen;
        int width, height;
        float x, y;
        int clicks;
    };
    const Case cases[] = {
        {"reference: the corner button", 1280, 720, 1130, 570, 1000},
        // Wider: the corner button moves right with the corner; the top-left ones stay.
        {"21:9, where the corner button was", 1680, 720, 1130, 570, 0},
        {"21:9, the corner button", 1680, 720, 1530, 570, 1000},
        {"21:9, the menu", 1680, 720, 500, 200, 10},
        // Twice the reference: everything doubles.
        {"1440p, where the menu was", 2560, 1440, 500, 150, 0},
        {"1440p, the menu", 2560, 1440, 1000, 400, 10},
        {"1440p, the corner button", 2560, 1440, 2260, 1140, 1000},
        // Taller: the reference width, the extra height to the anchors.
        {"4:3, the corner button", 1280, 960, 1130, 810, 1000},
        {"back to the reference", 1280, 720, 1130, 570, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        const int before = clicks();
        pointers().setScreen(c.width, c.height);
        pointers().down(1, c.x, c.y);
        pointers().up(1, c.x, c.y);
        applyFingers();
        EXPECT_EQ(clicks() - before, c.clicks);
    }
}

}  // namespace
}  // namespace platform_tests
