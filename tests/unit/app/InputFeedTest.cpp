/*
 * Builds SDL events by hand, passes them to an InputFeed and checks which named key changes a
 * listener in the game hears. Keyboard, pad buttons, sticks and triggers all end up as the same
 * small set of key names, so the tests compare lists of words. The feed lives as long as its test
 * and remembers what is held, so the order of events within a test matters. Changes are read after
 * a frame has run, through heard().
 */
#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../support/GameFixture.h"
#include "app/window/InputFeed.h"
#include "platform/input/Input.h"
#include "platform/input/InputListener.h"

namespace {

using platform::Vec3;

// The key changes the game hears, in order, as "up down" or "up up".
struct KeyJournal : platform::InputListener {
    void keyChanged(const std::string& key, bool down) override {
        entries.push_back(key + (down ? " down" : " up"));
    }
    std::vector<std::string> entries;
};

class InputFeedTest : public testing_support::GameFixture {
protected:
    // The base fixture has to be set up first, since the scene and the input belong to its engine.
    // The journal joins after the empty scene is loaded.
    void SetUp() override {
        GameFixture::SetUp();
        load(nlohmann::json::array());
        input().addListener(journal);
    }
    // The journal is a member of this class and is destroyed before the base part of the fixture,
    // so it must leave the listener list first.
    void TearDown() override { input().removeListener(journal); }

    // None of the events sent here has a position on the screen, so one fixed viewport serves them
    // all.
    void send(const SDL_Event& event) { feed.feed(event, engine(), app::Viewport{1280, 720}); }
    void key(SDL_Keycode sym, bool down, bool repeat = false) {
        // Zeroing the event leaves the fields a test does not set at 0.
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat ? 1 : 0;
        send(e);
    }
    // The pad number defaults to 0, so calls that leave it out all speak for the same pad.
    void stick(Uint8 axis, Sint16 value, SDL_JoystickID pad = 0) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.which = pad;
        e.caxis.axis = axis;
        e.caxis.value = value;
        send(e);
    }
    void button(Uint8 which, bool down, SDL_JoystickID pad = 0) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.which = pad;
        e.cbutton.button = which;
        send(e);
    }
    // What the game heard at the next frame.
    std::vector<std::string> heard() {
        frames(1);
        // Emptying the journal while returning it makes each call report only what is new since
        // the last one.
        return std::exchange(journal.entries, {});
    }

    app::InputFeed feed;
    KeyJournal journal;
};

using Heard = std::vector<std::string>;

TEST_F(InputFeedTest, KeysReachTheGameByNameWithWasdAsTheArrows) {
    struct Case {
        SDL_Keycode sym;
        const char* name;
    };
    // Letters and arrows share names, and the phone's back key shares escape with the keyboard.
    // Each key is let go before the next is pressed, otherwise a second key of the same name would
    // find it already held.
    for (const Case& c : {Case{SDLK_w, "up"},
                          {SDLK_a, "left"},
                          {SDLK_s, "down"},
                          {SDLK_d, "right"},
                          {SDLK_UP, "up"},
                          {SDLK_DOWN, "down"},
                          {SDLK_LEFT, "left"},
                          {SDLK_RIGHT, "right"},
                          {SDLK_SPACE, "space"},
                          {SDLK_RETURN, "return"},
                          {SDLK_t, "t"},
                          {SDLK_ESCAPE, "escape"},
                          {SDLK_AC_BACK, "escape"}}) {
        SCOPED_TRACE(c.name);
        key(c.sym, true);
        EXPECT_EQ(heard(), Heard{std::string(c.name) + " down"});
        EXPECT_TRUE(input().keyHeld(c.name));
        key(c.sym, false);
        EXPECT_EQ(heard(), Heard{std::string(c.name) + " up"});
    }
}

TEST_F(InputFeedTest, KeyRepeatsPressNothingAgain) {
    key(SDLK_SPACE, true);
    key(SDLK_SPACE, true, true);
    EXPECT_EQ(heard(), Heard{"space down"});
    // A repeat that arrives after its key went up does not hold the key again.
    key(SDLK_SPACE, false);
    key(SDLK_SPACE, true, true);
    EXPECT_EQ(heard(), Heard{"space up"});
    EXPECT_FALSE(input().keyHeld("Space"));
}

TEST_F(InputFeedTest, TheStickHoldsArrowsPastItsDeadZone) {
    using app::InputFeed;
    struct Step {
        Uint8 axis;
        Sint16 value;
        Heard heard;
    };
    // Two thresholds keep a stick resting near the edge from flickering: it presses above the
    // higher one and lets go below the lower. One value lies just over each, so the second is
    // enough to keep a hold but not to start one.
    const Sint16 press = InputFeed::stickPressed + 1, between = InputFeed::stickLetGo + 1;
    // The steps run on one feed and each starts from what the last left held. Swinging from full
    // left to full right in a single event gives two changes, the old direction's release first.
    // On the vertical axis negative is up, as SDL reports it.
    const Step steps[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, 12000, {}},  // inside the dead zone
        {SDL_CONTROLLER_AXIS_LEFTX, press, {"right down"}},
        {SDL_CONTROLLER_AXIS_LEFTX, between, {}},  // a stick easing back still holds
        {SDL_CONTROLLER_AXIS_LEFTX, InputFeed::stickLetGo - 1, {"right up"}},
        {SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(-press), {"left down"}},
        {SDL_CONTROLLER_AXIS_LEFTX, press, {"left up", "right down"}},
        {SDL_CONTROLLER_AXIS_LEFTX, 0, {"right up"}},
        {SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(-press), {"up down"}},
        {SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(-between), {}},
        {SDL_CONTROLLER_AXIS_LEFTY, press, {"up up", "down down"}},
        {SDL_CONTROLLER_AXIS_LEFTY, 0, {"down up"}},
        {SDL_CONTROLLER_AXIS_RIGHTX, press, {}},  // the right stick works no key
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.axis) + " at " + std::to_string(s.value));
        stick(s.axis, s.value);
        EXPECT_EQ(heard(), s.heard);
    }
}

TEST_F(InputFeedTest, TriggersAccelerateAndBrake) {
    stick(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000);
    EXPECT_EQ(heard(), Heard{"up down"});
    stick(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
    // Both triggers move before the next frame, and the two changes must be heard in the order
    // they were sent.
    stick(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 30000);
    EXPECT_EQ(heard(), (Heard{"up up", "down down"}));
    stick(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
    EXPECT_EQ(heard(), Heard{"down up"});
}

// The up key has two holders here, the stick and the pad's cross. Four events give a single "up
// down", because letting go of the cross leaves the stick's hold in place.
TEST_F(InputFeedTest, AKeyHeldByTheStickAndThePadTogetherIsLetGoByTheLast) {
    stick(SDL_CONTROLLER_AXIS_LEFTY, -30000);
    button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    // A resting trigger reports 0: it lets go of nothing it did not hold.
    stick(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
    button(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    EXPECT_EQ(heard(), Heard{"up down"});
    // The key is asked for as "Up" though the journal writes "up": capitals make no difference to
    // keyHeld.
    EXPECT_TRUE(input().keyHeld("Up"));
    // Another pad holds keys of its own.
    stick(SDL_CONTROLLER_AXIS_LEFTY, 0, 1);
    EXPECT_EQ(heard(), Heard{});
    // Only pad 0's own stick returning to the middle ends the last hold and releases the key.
    stick(SDL_CONTROLLER_AXIS_LEFTY, 0);
    EXPECT_EQ(heard(), Heard{"up up"});
}

TEST_F(InputFeedTest, PadButtonsPressTheGamesKeys) {
    struct Case {
        Uint8 button;
        const char* key;
    };
    for (const Case& c : {Case{SDL_CONTROLLER_BUTTON_A, "space"},
                          {SDL_CONTROLLER_BUTTON_X, "r"},
                          {SDL_CONTROLLER_BUTTON_Y, "t"},
                          {SDL_CONTROLLER_BUTTON_B, "escape"},
                          {SDL_CONTROLLER_BUTTON_START, "escape"},
                          {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "left"},
                          {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "right"},
                          {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "down"}}) {
        SCOPED_TRACE(c.key);
        button(c.button, true);
        EXPECT_EQ(heard(), Heard{std::string(c.key) + " down"});
        button(c.button, false);
        EXPECT_EQ(heard(), Heard{std::string(c.key) + " up"});
    }
    // A button with no key assigned is ignored without a sound in the journal.
    button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
    EXPECT_EQ(heard(), Heard{});
}

TEST_F(InputFeedTest, AnUnpluggedPadLetsGoOfWhatItHeld) {
    button(SDL_CONTROLLER_BUTTON_A, true);
    stick(SDL_CONTROLLER_AXIS_LEFTX, -30000);
    EXPECT_EQ(heard(), (Heard{"space down", "left down"}));
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    // The removal names the pad by the same number its button and stick events carried, which is
    // how the feed finds the holds to release.
    removed.cdevice.which = 0;
    send(removed);
    Heard released = heard();
    // The order in which the held keys are released is left open, so the list is sorted before
    // comparing.
    std::sort(released.begin(), released.end());
    EXPECT_EQ(released, (Heard{"left up", "space up"}));
}

TEST_F(InputFeedTest, TheAccelerometerTiltsInG) {
    SDL_Event e{};
    e.type = SDL_SENSORUPDATE;
    // SDL reports acceleration in metres per second squared and the game reads it in units of
    // gravity. Half of standard gravity, about 4.9, becomes 0.5, and a full one downwards keeps
    // its sign as -1.
    e.sensor.data[0] = SDL_STANDARD_GRAVITY / 2;
    e.sensor.data[1] = -SDL_STANDARD_GRAVITY;
    e.sensor.data[2] = 0.0f;
    send(e);
    frames(1);
    const Vec3 a = input().acceleration();
    EXPECT_FLOAT_EQ(a.x, 0.5f);
    EXPECT_FLOAT_EQ(a.y, -1.0f);
    EXPECT_FLOAT_EQ(a.z, 0.0f);
}

}  // namespace
