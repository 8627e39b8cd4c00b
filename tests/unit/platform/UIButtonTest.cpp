/*
 * Checks when a button runs its bindings and how it lets go of a press. buttonScene() builds a
 * panel, a button and a probe whose counter and journal record the calls. Each test empties the
 * journal after loading, acts on the button, and then reads what the probe received. The cases
 * cover the conditions for firing, losing one of them during a press, and a binding that
 * deactivates its own button.
 */
#include <functional>

#include "PlatformFixture.h"
#include "platform/ui/UIButton.h"

namespace platform_tests {
namespace {

using platform::UIButton;

// Panel (1) > Button (2) wired to the probe "t" on Target (3):
// click adds 1, press pings, release pongs.
json buttonScene(bool panelActive, bool buttonActive, bool interactable) {
    json button = ts::component("UIButton", {{"interactable", interactable},
                                             {"onClick", {binding(3, "Probe", "Add", 1)}},
                                             {"onPress", {binding(3, "Probe", "Ping")}},
                                             {"onRelease", {binding(3, "Probe", "Pong")}}});
    json buttonObject = sceneObject(2, "Button", {button}, json::array(), buttonActive);
    return {sceneObject(1, "Panel", json::array(), {buttonObject}, panelActive),
            sceneObject(3, "Target", {ts::component("Probe", {{"label", "t"}})})};
}

class PlatformButton : public PlatformFixture {
protected:
    // Looked up on each call, because the tests load a new scene for each case and a kept
    // reference would belong to the earlier one.
    UIButton& button() { return component<UIButton>("Button"); }
    Probe& target() { return component<Probe>("Target"); }
};

TEST_F(PlatformButton, FiresOnlyWhileActiveInTheHierarchyAndInteractable) {
    struct Case {
        const char* name;
        bool panelActive, buttonActive, interactable, enabled, fires;
    };
    // Only the first row meets all the conditions; each other row takes away exactly one, so a
    // failure points at the condition that was ignored.
    const Case cases[] = {
        {"active and interactable", true, true, true, true, true},
        {"button inactive", true, false, true, true, false},
        {"parent inactive", false, true, true, true, false},
        {"not interactable", true, true, false, true, false},
        {"component disabled", true, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(buttonScene(c.panelActive, c.buttonActive, c.interactable));
        button().setEnabled(c.enabled);
        // Drops whatever was logged while loading and enabling, so the comparison below sees only
        // the button's calls.
        takeJournal();

        EXPECT_EQ(button().click(), c.fires);
        EXPECT_EQ(target().counter, c.fires ? 1 : 0);
        EXPECT_EQ(button().press(), c.fires);
        EXPECT_EQ(button().pressed(), c.fires);
        EXPECT_EQ(button().release(), c.fires);
        const std::vector<std::string> pressAndRelease{"t:Ping", "t:Pong"};
        // The journal also spans the click above, so this shows that a click runs neither onPress
        // nor onRelease.
        EXPECT_EQ(takeJournal(), c.fires ? pressAndRelease : std::vector<std::string>{});
    }
}

TEST_F(PlatformButton, APressedButtonThatCanNoLongerFireIsReleasedOnce) {
    struct Case {
        const char* name;
        std::function<void()> takeAway;
    };
    const Case cases[] = {
        {"button goes inactive", [this] { object("Button").setActive(false); }},
        {"parent goes inactive", [this] { object("Panel").setActive(false); }},
        {"becomes non-interactable", [this] { button().setInteractable(false); }},
        {"component disabled", [this] { button().setEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(buttonScene(true, true, true));
        ASSERT_TRUE(button().press());
        takeJournal();

        // Losing the condition must itself run onRelease. The explicit release() that follows then
        // finds nothing pressed and returns false, which keeps Pong at one.
        c.takeAway();
        EXPECT_FALSE(button().pressed());
        EXPECT_FALSE(button().release());
        EXPECT_EQ(takeJournal(), std::vector<std::string>{"t:Pong"});

        // Coming back does not press it again.
        object("Panel").setActive(true);
        // Restores all the switches whichever case ran; those that were not changed are simply set
        // to the value they have.
        object("Button").setActive(true);
        button().setInteractable(true);
        button().setEnabled(true);
        frames(1);
        EXPECT_FALSE(button().pressed());
        // The journal was emptied by the comparison above, so this counts only a second Pong.
        EXPECT_EQ(journalCount("t:Pong"), 0);
    }
}

TEST_F(PlatformButton, ABindingThatSwitchesItsOwnButtonOffMidClickIsSafe) {
    // Placed first in both lists, so the button is already inactive while the rest of its click or
    // press is being handled.
    const json switchOff = binding(2, "SceneObject", "SetActive", false);
    json buttonData =
        ts::component("UIButton", {{"onClick", {switchOff, binding(3, "Probe", "Add", 1)}},
                                   {"onPress", {switchOff, binding(3, "Probe", "Ping")}},
                                   {"onRelease", {binding(3, "Probe", "Pong")}}});
    load(json::array({sceneObject(2, "Button", {buttonData}),
                      sceneObject(3, "Target", {ts::component("Probe", {{"label", "t"}})})}));
    takeJournal();

    // The result tells that the click was accepted when it began, even though the button is
    // inactive by the time it returns.
    EXPECT_TRUE(button().click());
    EXPECT_FALSE(object("Button").activeSelf());
    EXPECT_FALSE(button().click());

    object("Button").setActive(true);
    EXPECT_TRUE(button().press());
    // The press started, but the switch-off inside it released the button again, so Pong has run
    // once before press() returns. The later frames must not add another.
    EXPECT_FALSE(button().pressed());
    EXPECT_EQ(journalCount("t:Pong"), 1);
    frames(2);
    EXPECT_EQ(journalCount("t:Pong"), 1);
}

}  // namespace
}  // namespace platform_tests
