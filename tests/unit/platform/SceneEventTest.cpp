/*
 * Checks when a SceneEvent fires its bindings: at load, at start-up or on enabling, with or
 * without a delay. Each test loads a scene where the event pings a probe, then counts the pings in
 * the shared journal while it steps frames and switches the event's object off and on. Since the
 * journal outlives a scene load, it has to be emptied between cases.
 */
#include "PlatformFixture.h"

namespace platform_tests {
namespace {

class PlatformSceneEvent : public PlatformFixture {
protected:
    // Event (2) pings the probe "t" on Target (1).
    void loadEvent(const std::string& when, float delay) {
        json event = ts::component(
            "SceneEvent",
            {{"when", when}, {"delay", delay}, {"bindings", {binding(1, "Probe", "Ping")}}});
        load(json::array({probeObject(1, "Target", "t"), sceneObject(2, "Event", {event})}));
    }
    void setEventActive(bool active) { object("Event").setActive(active); }
};

// 30 frames of 1/60 s make the half-second delay.
TEST_F(PlatformSceneEvent, FiresAtStartUpOrWhenEnabledAfterItsDelay) {
    struct Case {
        const char* when;
        float delay;
        int firingFrame;  // 0: already at load
    };
    const Case cases[] = {
        {"enable", 0.0f, 0},
        {"start", 0.0f, 1},
        {"enable", 0.5f, 30},
        {"start", 0.5f, 31},  // the delay counts from the start-up in frame 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.when) + " after " + std::to_string(c.delay));
        loadEvent(c.when, c.delay);
        // Looks before any frame runs, because frameOf can report frame 1 at the earliest.
        const int frame = journalCount("t:Ping") > 0 ? 0 : frameOf("t:Ping");
        EXPECT_EQ(frame, c.firingFrame);
        // Long enough for a repeating event to show itself, as the longest delay is 30 frames.
        frames(120);
        EXPECT_EQ(journalCount("t:Ping"), 1);
        // A ping left here would make the next case read as firing at load.
        Probe::journal.clear();
    }
}

TEST_F(PlatformSceneEvent, ADelayedEventWhoseObjectGoesInactiveDoesNotFire) {
    loadEvent("start", 0.5f);
    frames(15);
    setEventActive(false);
    frames(60);
    setEventActive(true);
    frames(60);
    EXPECT_EQ(journalCount("t:Ping"), 0);

    // An "enable" event waits its whole delay again from the new enabling.
    loadEvent("enable", 0.5f);
    frames(15);
    setEventActive(false);
    frames(30);
    setEventActive(true);
    // Had the first 15 frames counted, the ping would come at frame 15.
    EXPECT_EQ(frameOf("t:Ping"), 30);
    frames(60);
    EXPECT_EQ(journalCount("t:Ping"), 1);
}

TEST_F(PlatformSceneEvent, AnEnableEventFiresEachTimeItsObjectIsEnabled) {
    loadEvent("enable", 0.0f);
    for (int i = 0; i < 2; ++i) {
        setEventActive(false);
        setEventActive(true);
    }
    // One ping from the load and two from the loop, all before any frame has run.
    EXPECT_EQ(journalCount("t:Ping"), 3);
    frames(10);
    EXPECT_EQ(journalCount("t:Ping"), 3);
}

}  // namespace
}  // namespace platform_tests
