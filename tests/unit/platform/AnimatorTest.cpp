#include "PlatformFixture.h"
#include "platform/anim/Animator.h"
#include "platform/core/Binding.h"

namespace platform_tests {
namespace {

using platform::Animator;

// Eighth-second frames keep clip times exact in floats.
constexpr double step = 0.125;

class PlatformAnimator : public PlatformFixture {
protected:
    // Dancer (2) plays "Walk" (one second) whose events call EVENTS; Target (1) has probe "t".
    void loadDancer(const json& events, bool loop = false, float speed = 1.0f, bool active = true) {
        json clip = {{"name", "Walk"}, {"length", 1.0}, {"loop", loop}, {"events", events}};
        json animator = ts::component(
            "Animator", {{"clips", {clip}}, {"defaultClip", "Walk"}, {"speed", speed}});
        load(json::array({probeObject(1, "Target", "t"),
                          sceneObject(2, "Dancer", {animator}, json::array(), active)}));
    }
    static json pingAt(float time) {
        return {{"time", time}, {"call", binding(1, "Probe", "Ping")}};
    }
    void steps(int count) {
        for (int i = 0; i < count; ++i) engine().runFrame(step);
    }
    int stepOfFirstPing() {
        for (int i = 1; i <= 40; ++i) {
            steps(1);
            if (journalCount("t:Ping") > 0) return i;
        }
        return -1;
    }
};

TEST_F(PlatformAnimator, TheDefaultClipStartsWhenEnabled) {
    loadDancer(json::array(), false, 1.0f, false);
    EXPECT_EQ(component<Animator>("Dancer").currentClip(), "");
    object("Dancer").setActive(true);
    EXPECT_EQ(component<Animator>("Dancer").currentClip(), "Walk");
}

TEST_F(PlatformAnimator, AnEventFiresOnceWhenPlaybackPassesItsTime) {
    struct Case {
        float speed;
        int firingStep;
    };
    for (const Case& c : {Case{1.0f, 4}, Case{2.0f, 2}, Case{0.5f, 8}}) {
        SCOPED_TRACE(c.speed);
        loadDancer(json::array({pingAt(0.45f)}), false, c.speed);
        EXPECT_EQ(stepOfFirstPing(), c.firingStep);
        steps(40);
        EXPECT_EQ(journalCount("t:Ping"), 1);
        Probe::journal.clear();
    }
}

TEST_F(PlatformAnimator, ADisabledAnimatorFiresNothing) {
    loadDancer(json::array({pingAt(0.25f)}));
    ASSERT_EQ(platform::callOperation(engine(), &object("Dancer"), "Animator", "SetEnabled", false),
              "");
    steps(16);
    EXPECT_EQ(journalCount("t:Ping"), 0);
}

TEST_F(PlatformAnimator, ALoopingClipFiresItsEventsEachLoop) {
    // Frames of 0.375 s wrap the one-second loop mid-frame; three loops pass in eight frames.
    for (float time : {0.0f, 0.1f, 0.9f, 1.0f}) {
        SCOPED_TRACE(time);
        loadDancer(json::array({pingAt(time)}), true);
        for (int i = 0; i < 8; ++i) engine().runFrame(0.375);
        EXPECT_EQ(journalCount("t:Ping"), 3);
        Probe::journal.clear();
    }
}

TEST_F(PlatformAnimator, AnEventThatSwitchesItsObjectOffStopsTheRest) {
    loadDancer(
        {{{"time", 0.2}, {"call", binding(2, "SceneObject", "SetActive", false)}}, pingAt(0.3f)});
    engine().runFrame(0.5);
    EXPECT_FALSE(object("Dancer").activeSelf());
    EXPECT_EQ(journalCount("t:Ping"), 0);

    // Enabled again, playback goes on after the event that switched it off.
    object("Dancer").setActive(true);
    steps(1);
    EXPECT_TRUE(object("Dancer").activeSelf());
    EXPECT_EQ(journalCount("t:Ping"), 1);
}

}  // namespace
}  // namespace platform_tests
