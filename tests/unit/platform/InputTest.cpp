/*
 * Posts input events and checks what the frames after them report. Events are queued by post() and
 * applied when a frame runs, so state read in between is still the old one. Axis values, held keys
 * and tilt then persist, while mouse movement and the pressed and released flags last one frame.
 * The final tests follow the same events on to buttons and bindings, using a probe's journal and
 * counter as witnesses.
 */
#include <cmath>
#include <limits>

#include "PlatformFixture.h"
#include "platform/input/Input.h"

namespace platform_tests {
namespace {

using platform::Vec3;
namespace input = platform::input;

constexpr float nan = std::numeric_limits<float>::quiet_NaN();

class PlatformInput : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        load(json::array());
    }
    void key(const char* name, bool down) { input().post(input::KeyChanged{name, down}); }
};

TEST_F(PlatformInput, EventsTakeEffectAtTheNextFrameAndHoldForAllOfIt) {
    input().post(input::AxisMoved{"Horizontal", 0.5f});
    key("Return", true);
    input().post(input::Tilted{Vec3(0.25f, -1.0f, 0.0f)});
    EXPECT_EQ(input().axis("Horizontal"), 0.0f);
    EXPECT_FALSE(input().keyHeld("Return"));

    frames(1);
    EXPECT_EQ(input().axis("Horizontal"), 0.5f);
    // The key was posted as "Return"; the lookups differ in case on purpose, since names match
    // without regard to it.
    EXPECT_TRUE(input().keyHeld("return"));
    EXPECT_TRUE(input().keyPressed("RETURN"));
    EXPECT_EQ(input().acceleration(), Vec3(0.25f, -1.0f, 0.0f));

    // Held values stay; "pressed" lasts one frame.
    frames(1);
    EXPECT_EQ(input().axis("Horizontal"), 0.5f);
    EXPECT_TRUE(input().keyHeld("Return"));
    EXPECT_FALSE(input().keyPressed("Return"));
    EXPECT_EQ(input().acceleration(), Vec3(0.25f, -1.0f, 0.0f));

    key("Return", false);
    frames(1);
    EXPECT_FALSE(input().keyHeld("Return"));
    EXPECT_TRUE(input().keyReleased("Return"));
}

TEST_F(PlatformInput, MouseAxesAreThisFramesMovement) {
    input().post(input::AxisMoved{"Mouse X", 2.0f});
    input().post(input::AxisMoved{"Mouse X", 3.0f});
    input().post(input::AxisMoved{"Mouse Y", -1.0f});
    frames(1);
    // Movements within a frame add up, 2 + 3 = 5, and fall back to 0 in the next frame, where an
    // ordinary axis would keep its value.
    EXPECT_EQ(input().axis("Mouse X"), 5.0f);
    EXPECT_EQ(input().axis("Mouse Y"), -1.0f);
    frames(1);
    EXPECT_EQ(input().axis("Mouse X"), 0.0f);
    EXPECT_EQ(input().axis("Mouse Y"), 0.0f);
    // An axis that has had no event reads 0.
    EXPECT_EQ(input().axis("Jump"), 0.0f);
}

TEST_F(PlatformInput, AQuickTapWithinOneFrameIsPressedAndReleasedButNotHeld) {
    key("Space", true);
    key("Space", false);
    frames(1);
    // Both edges are kept although they arrived in the same frame; held reflects only the final
    // state.
    EXPECT_TRUE(input().keyPressed("Space"));
    EXPECT_TRUE(input().keyReleased("Space"));
    EXPECT_FALSE(input().keyHeld("Space"));
}

TEST_F(PlatformInput, ARepeatedDownIsNotANewPress) {
    key("A", true);
    frames(1);
    // Posted with no release in between, as a keyboard's auto-repeat does.
    key("A", true);
    frames(1);
    EXPECT_TRUE(input().keyHeld("A"));
    EXPECT_FALSE(input().keyPressed("A"));
}

TEST_F(PlatformInput, ValuesThatAreNotFiniteAreDropped) {
    input().post(input::AxisMoved{"Vertical", 1.0f});
    input().post(input::Tilted{Vec3(0.5f, 0.0f, 0.0f)});
    frames(1);
    input().post(input::AxisMoved{"Vertical", nan});
    input().post(input::AxisMoved{"Mouse X", std::numeric_limits<float>::infinity()});
    input().post(input::Tilted{Vec3(nan, 0.0f, 0.0f)});
    // One bad component rejects the whole reading: had the finite parts been taken, x would now be
    // 0 and not 0.5.
    input().post(input::Tilted{Vec3(0.0f, 0.0f, -std::numeric_limits<float>::infinity())});
    frames(1);
    EXPECT_EQ(input().axis("Vertical"), 1.0f);
    EXPECT_EQ(input().axis("Mouse X"), 0.0f);
    EXPECT_EQ(input().acceleration(), Vec3(0.5f, 0.0f, 0.0f));
}

// Key shortcuts and tilt events work buttons and bindings within the frame's first step.
// Button (2) with a shortcut: press pings, release pongs, click adds 1 on Target (3);
// Tilt (4) adds 10 at each reading.
json wiredScene(bool buttonActive) {
    json button = ts::component("UIButton", {{"onClick", {binding(3, "Probe", "Add", 1)}},
                                             {"onPress", {binding(3, "Probe", "Ping")}},
                                             {"onRelease", {binding(3, "Probe", "Pong")}}});
    json shortcut = ts::component("KeyShortcut", {{"key", "Up"}});
    json tilt = ts::component("TiltEvent", {{"bindings", {binding(3, "Probe", "Add", 10)}}});
    // The shortcut must stay the button's second component, because a test reaches it as
    // components()[1].
    return {sceneObject(2, "Button", {button, shortcut}, json::array(), buttonActive),
            sceneObject(3, "Target", {ts::component("Probe", {{"label", "t"}})}),
            sceneObject(4, "Tilt", {tilt})};
}

TEST_F(PlatformInput, AKeyShortcutWorksItsButtonAsAFingerWould) {
    load(wiredScene(true));
    frames(1);
    // Discards what loading and the first frame wrote, so the comparisons below see only the key's
    // effects.
    takeJournal();
    Probe& target = component<Probe>("Target");
    // The probe's own update adds 1 to the counter in every frame, so expected values count from
    // here and include the frames run since.
    const int before = target.counter;

    key("up", true);
    frames(1);
    // Down presses and clicks, up releases.
    EXPECT_EQ(takeJournal(), (std::vector<std::string>{"t:Ping"}));
    EXPECT_EQ(target.counter, before + 1 + 1);  // the click and the frame's update
    key("Up", false);
    frames(1);
    EXPECT_EQ(takeJournal(), (std::vector<std::string>{"t:Pong"}));

    // An inactive button takes no key; nor does one whose shortcut is switched off.
    object("Button").setActive(false);
    key("Up", true);
    frames(1);
    // Released while the button is still inactive. This waits in the queue with the next press, so
    // the frame sees a fresh press and not a repeat of a held key.
    key("Up", false);
    object("Button").setActive(true);
    object("Button").components()[1]->setEnabled(false);
    key("Up", true);
    frames(1);
    EXPECT_EQ(takeJournal(), std::vector<std::string>{});
}

TEST_F(PlatformInput, ATiltEventRunsItsBindingsAtEachReading) {
    load(wiredScene(true));
    frames(1);
    Probe& target = component<Probe>("Target");
    const int before = target.counter;
    input().post(input::Tilted{Vec3(0.1f, 0.0f, 0.0f)});
    input().post(input::Tilted{Vec3(0.2f, 0.0f, 0.0f)});
    frames(1);
    // Two readings in one frame run the bindings twice, 2 * 10, and are not merged into the
    // latest; the extra 1 is the frame's update.
    EXPECT_EQ(target.counter, before + 20 + 1);
    frames(1);
    // The tilt is still held but no new reading came, so only the update adds to the counter.
    EXPECT_EQ(target.counter, before + 20 + 2);
}

}  // namespace
}  // namespace platform_tests
