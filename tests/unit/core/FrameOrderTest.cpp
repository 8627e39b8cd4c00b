/*
 * Pins down the order in which the engine calls components through loading, frames, timed calls,
 * sequences, removals and scene changes. A test describes its scene as JSON, which the fixture
 * writes to temporary assets and loads; the Probe components then note their moments as
 * "label:moment" in one journal. The test drives the engine by frames or seconds and compares what
 * was noted. Because all probes share that journal, it is emptied before each test, and a test
 * takes it out before the stretch it wants to look at.
 */
#include <gtest/gtest.h>

#include "../support/Probe.h"
#include "../support/TestScene.h"

using nlohmann::json;
using testing_support::Probe;

namespace {

// The name serves as the probe's label too, so journal entries and lookups by name agree. The
// components are wrapped in an explicit array, since a braced list of pairs would be read as an
// object; the children are a vector and so become an array even when empty.
json probeObject(int id, const std::string& name, bool active, std::vector<json> children = {}) {
    return {{"id", id},
            {"name", name},
            {"active", active},
            {"components", json::array({json{{"type", "Probe"}, {"label", name}}})},
            {"children", children}};
}

class FrameOrder : public ::testing::Test {
protected:
    void SetUp() override {
        // The test classes have to be known before a scene that names "Probe" is loaded.
        testing_support::registerTestClasses();
        Probe::journal.clear();
    }
    template <class... Objects>
    void load(const Objects&... objects) {
        // The objects are pushed in argument order, which becomes the order of the roots. The file
        // name is fixed, so a second call overwrites the scene and makes the engine change to the
        // new one.
        json scene;
        scene["objects"] = json::array();
        (scene["objects"].push_back(objects), ...);
        assets.writeScene("Test", scene);
        engine.loadSceneNow("Test");
    }
    // Searches inactive objects too, so a probe can be fetched in order to switch it on. A wrong
    // name throws, which fails the test instead of handing out a bad reference.
    Probe& probe(const std::string& name) {
        for (auto* p : engine.findComponents<Probe>(true))
            if (p->label == name) return *p;
        throw std::runtime_error("no probe " + name);
    }
    // Hands over the entries and leaves the journal empty, so the next call returns only what came
    // after this one.
    std::vector<std::string> takeJournal() { return std::exchange(Probe::journal, {}); }

    // Must stay before the engine, which takes its directory from it while being built.
    testing_support::TempAssets assets;
    platform::Engine engine{assets.dir()};
};

TEST_F(FrameOrder, LoadCreatesEveryActiveObjectBeforeAnyEnableAndStartsOnFirstFrame) {
    load(probeObject(1, "a", true, {probeObject(2, "b", true)}), probeObject(3, "c", false));
    EXPECT_EQ(takeJournal(),
              (std::vector<std::string>{"a:create", "b:create", "a:enable", "b:enable"}));
    engine.runFrame(testing_support::frame);
    // The inactive "c" is missing here: it gets its start in the first frame after it was switched
    // on.
    EXPECT_EQ(takeJournal(), (std::vector<std::string>{"a:start", "b:start"}));
    EXPECT_EQ(probe("a").counter, 1);

    // An object inactive at load is created when it first becomes active, just before enabling.
    engine.findComponents<Probe>(true)[2]->object().setActive(true);
    // Index 2 above is "c", as the probes come in scene order: a, its child b, then c.
    EXPECT_EQ(takeJournal(), (std::vector<std::string>{"c:create", "c:enable"}));
    engine.runFrame(testing_support::frame);
    EXPECT_EQ(takeJournal(), (std::vector<std::string>{"c:start"}));
}

// "off" is silent both times, because its own switch is off whatever its parent does. The parent
// is told before the child, on the way down as well as up.
TEST_F(FrameOrder, ParentChangesReachChildrenThatAreActiveThemselves) {
    load(probeObject(1, "root", true, {probeObject(2, "on", true), probeObject(3, "off", false)}));
    takeJournal();
    probe("root").object().setActive(false);
    EXPECT_EQ(takeJournal(), (std::vector<std::string>{"root:disable", "on:disable"}));
    probe("root").object().setActive(true);
    EXPECT_EQ(takeJournal(), (std::vector<std::string>{"root:enable", "on:enable"}));
    EXPECT_FALSE(probe("off").object().activeInHierarchy());
}

// The Pong and the second Ping are both due at 1.0, and Pong goes first because it was scheduled
// first. The Ping for 0.5 overtakes it although it was scheduled later.
TEST_F(FrameOrder, TimedCallsRunInDueOrderAndKeepSchedulingOrderOnTies) {
    load(probeObject(1, "a", true));
    Probe& a = probe("a");
    engine.scheduler().invoke(a, "Pong", 1.0);
    engine.scheduler().invoke(a, "Ping", 0.5);
    engine.scheduler().invoke(a, "Ping", 1.0);
    takeJournal();
    testing_support::runFor(engine, 0.5);
    EXPECT_EQ(takeJournal(), (std::vector<std::string>{"a:start", "a:Ping"}));
    testing_support::runFor(engine, 0.5);
    EXPECT_EQ(takeJournal(), (std::vector<std::string>{"a:Pong", "a:Ping"}));
}

TEST_F(FrameOrder, TimedCallsRunOnInactiveObjectsButDieWithRemovedOnes) {
    load(probeObject(1, "a", true), probeObject(2, "b", true));
    engine.scheduler().invoke(probe("a"), "Ping", 0.1);
    engine.scheduler().invoke(probe("b"), "Ping", 0.1);
    // Both calls are still waiting when one object is switched off and the other removed; only the
    // removal cancels the call.
    probe("a").object().setActive(false);
    engine.remove(probe("b").object());
    engine.runFrame(testing_support::frame);
    platform::ObjectRef b = engine.findByName("b");
    EXPECT_FALSE(b);  // removed at the end of that frame
    takeJournal();
    testing_support::runFor(engine, 0.2);
    EXPECT_EQ(takeJournal(), (std::vector<std::string>{"a:Ping"}));
}

TEST_F(FrameOrder, TimeScaleZeroStopsGameTimeCallsAndFixedSteps) {
    load(probeObject(1, "a", true));
    engine.scheduler().invoke(probe("a"), "Ping", 0.1);
    engine.setTimeScale(0.0f);
    takeJournal();
    testing_support::runFor(engine, 1.0);
    // The start still comes while time stands still, since it belongs to the frame and not to game
    // time.
    EXPECT_EQ(takeJournal(), (std::vector<std::string>{"a:start"}));
    EXPECT_EQ(engine.timeSeconds(), 0.0);
    engine.setTimeScale(1.0f);
    // The call is still a full 0.1 seconds away when time runs again, as the stopped second did
    // not count towards its delay.
    testing_support::runFor(engine, 0.1);
    auto journal = takeJournal();
    EXPECT_NE(std::find(journal.begin(), journal.end(), "a:Ping"), journal.end());
}

TEST_F(FrameOrder, FixedStepsFollowGameTimeInTwentyMillisecondSteps) {
    load(probeObject(1, "a", true));
    testing_support::runFor(engine, 1.0);
    // One second in steps of 0.02 makes 50.
    EXPECT_EQ(probe("a").fixedSteps, 50);
    // A one-second hitch runs only the capped number of steps.
    engine.runFrame(1.0);
    EXPECT_EQ(probe("a").fixedSteps, 50 + platform::Engine::maxFixedStepsPerFrame);
}

TEST_F(FrameOrder, DelaysCountWholeFramesTheSameWayEverywhere) {
    load(probeObject(1, "a", true));
    engine.scheduler().invoke(probe("a"), "Ping", 1.1);
    testing_support::runFor(engine, 1.1 - testing_support::frame);
    // The journal is counted without being emptied, so the count of one after the last frame shows
    // both that the call came in that frame and that it came once.
    EXPECT_EQ(std::count(Probe::journal.begin(), Probe::journal.end(), "a:Ping"), 0);
    engine.runFrame(testing_support::frame);
    EXPECT_EQ(std::count(Probe::journal.begin(), Probe::journal.end(), "a:Ping"), 1);
}

// Both sequences note their first step inside startSequence. "Quick" goes on in the next frame,
// while "Steps" waits one second: the frame already run plus 1.0 less one frame. Its third step
// follows a frame later.
TEST_F(FrameOrder, SequencesRunToFirstWaitAtOnceAndResumeInLaterFrames) {
    load(probeObject(1, "a", true));
    engine.runFrame(testing_support::frame);
    takeJournal();
    engine.scheduler().startSequence(probe("a"), "Steps");
    engine.scheduler().startSequence(probe("a"), "Quick");
    EXPECT_EQ(takeJournal(), (std::vector<std::string>{"a:step1", "a:quick1"}));
    engine.runFrame(testing_support::frame);
    EXPECT_EQ(takeJournal(), (std::vector<std::string>{"a:quick2"}));
    testing_support::runFor(engine, 1.0 - testing_support::frame);
    EXPECT_EQ(takeJournal(), (std::vector<std::string>{"a:step2"}));
    engine.runFrame(testing_support::frame);
    EXPECT_EQ(takeJournal(), (std::vector<std::string>{"a:step3"}));
}

TEST_F(FrameOrder, SequencesStopWhenTheirObjectGoesInactiveAndDoNotComeBack) {
    load(probeObject(1, "a", true));
    engine.scheduler().startSequence(probe("a"), "Steps");
    probe("a").object().setActive(false);
    probe("a").object().setActive(true);
    takeJournal();
    // Two seconds are well past the one second after which "step2" would have come.
    testing_support::runFor(engine, 2.0);
    auto journal = takeJournal();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:step2"), 0);
    // An inactive object starts none.
    probe("a").object().setActive(false);
    takeJournal();
    engine.scheduler().startSequence(probe("a"), "Steps");
    EXPECT_TRUE(takeJournal().empty());
}

TEST_F(FrameOrder, RemovalTakesEffectAtTheFrameEndAndHandlesReadNone) {
    load(probeObject(1, "a", true, {probeObject(2, "child", true)}));
    engine.runFrame(testing_support::frame);
    Probe& a = probe("a");
    platform::Ref<Probe> ref(&a);
    platform::ObjectRef child(engine.findByName("child"));
    engine.remove(a.object(), 0.5);
    // At 0.45 seconds the delay of 0.5 has not run out and the handle still reads the probe; the
    // next 0.1 seconds carry it past.
    testing_support::runFor(engine, 0.45);
    EXPECT_TRUE(ref);
    takeJournal();
    testing_support::runFor(engine, 0.1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(child);
    // The whole family is disabled before the first of it is destroyed, parent first in both
    // rounds.
    EXPECT_EQ(takeJournal(), (std::vector<std::string>{"a:disable", "child:disable", "a:destroy",
                                                       "child:destroy"}));
}

// The old scene ends root by root, each whole before the next, as removals do; an inactive
// root was never created, so it has no moments to end.
TEST_F(FrameOrder, ASceneChangeEndsTheOldSceneRootByRoot) {
    load(probeObject(1, "a", true, {probeObject(2, "child", true)}), probeObject(3, "off", false),
         probeObject(4, "b", true));
    engine.runFrame(testing_support::frame);
    platform::ObjectRef child(engine.findByName("child"));
    takeJournal();
    load(probeObject(1, "next", true));
    EXPECT_FALSE(child);
    // The new scene's first creation comes after the last destruction of the old one, and "off"
    // leaves no entry.
    EXPECT_EQ(takeJournal(),
              (std::vector<std::string>{"a:disable", "child:disable", "a:destroy", "child:destroy",
                                        "b:disable", "b:destroy", "next:create", "next:enable"}));
    EXPECT_EQ(engine.objects().size(), 1u);
}

}  // namespace
