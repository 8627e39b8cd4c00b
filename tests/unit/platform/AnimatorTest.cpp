/*
 * Plays clips frame by frame in small scenes and checks when their events fire, which state
 * follows which, and what the keys write. Events call a probe on another object, and the probe's
 * journal is how a test sees that they fired. The journal is static, so a loop that counts afresh
 * for each case has to clear it. State tests set bools or triggers between frames and read the
 * current clip after the next ones.
 */
#include "PlatformFixture.h"
#include "platform/anim/Animator.h"
#include "platform/core/Binding.h"
#include "platform/packages/VehicleCameraController.h"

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
    // The call goes to object 1, so Target records the ping and not the object that plays the
    // clip.
    static json pingAt(float time) {
        return {{"time", time}, {"call", binding(1, "Probe", "Ping")}};
    }
    void steps(int count) {
        for (int i = 0; i < count; ++i) engine().runFrame(step);
    }
    // Returns the step, counted from 1, at which the first ping shows up, or -1 if 40 steps (5 s)
    // bring none. It needs a journal without earlier pings, or it would return 1 at once.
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
    // Activation alone starts the clip: no frame runs before the next check.
    object("Dancer").setActive(true);
    EXPECT_EQ(component<Animator>("Dancer").currentClip(), "Walk");
}

TEST_F(PlatformAnimator, AnEventFiresOnceWhenPlaybackPassesItsTime) {
    struct Case {
        float speed;
        int firingStep;
    };
    // 0.45 falls between frames, so the event fires on the first step that gets past it. At speed
    // 1 the clip stands at 0.375 after step 3 and at 0.5 after step 4. Speed 2 covers 0.25 a step
    // and speed 0.5 covers 0.0625, which gives steps 2 and 8.
    for (const Case& c : {Case{1.0f, 4}, Case{2.0f, 2}, Case{0.5f, 8}}) {
        SCOPED_TRACE(c.speed);
        loadDancer(json::array({pingAt(0.45f)}), false, c.speed);
        EXPECT_EQ(stepOfFirstPing(), c.firingStep);
        // Even at half speed this adds 2.5 s of clip time, well past the clip's end, so a second
        // firing would show.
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
        // Times 0 and 1 both lie on the seam between loops, and the run itself ends on a seam at
        // exactly 3 s. A seam event that was dropped or fired twice would change the count.
        for (int i = 0; i < 8; ++i) engine().runFrame(0.375);
        EXPECT_EQ(journalCount("t:Ping"), 3);
        Probe::journal.clear();
    }
}

TEST_F(PlatformAnimator, AnEventThatSwitchesItsObjectOffStopsTheRest) {
    loadDancer(
        {{{"time", 0.2}, {"call", binding(2, "SceneObject", "SetActive", false)}}, pingAt(0.3f)});
    // One frame spans both events, so the ping at 0.3 is already due when the event at 0.2
    // switches the object off.
    engine().runFrame(0.5);
    EXPECT_FALSE(object("Dancer").activeSelf());
    EXPECT_EQ(journalCount("t:Ping"), 0);
}

TEST_F(PlatformAnimator, EveryActivationPlaysTheClipAgainFromItsStart) {
    // The clip's last event hides its object, as a transformation model's does.
    loadDancer(
        {pingAt(0.5f), {{"time", 1.0}, {"call", binding(2, "SceneObject", "SetActive", false)}}});
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        // Three steps reach 0.375 s, short of the ping. Five more reach 1.0 s, by when the ping
        // has fired and the last event has hidden the object. The journal is kept between runs, so
        // its count equals the run number.
        steps(3);
        EXPECT_EQ(journalCount("t:Ping"), run - 1);
        steps(5);
        EXPECT_EQ(journalCount("t:Ping"), run);
        EXPECT_FALSE(object("Dancer").activeSelf());
        object("Dancer").setActive(true);
        EXPECT_EQ(component<Animator>("Dancer").clipTime(), 0.0f);
    }
}

// Idle and Walk follow the bool "Walk"; "Jump" entered on a bool plays to its end and
// returns to Idle; "Wave" waits for its trigger.
class AnimatorStates : public PlatformAnimator {
protected:
    void SetUp() override {
        PlatformAnimator::SetUp();
        auto clip = [](const char* name, float length, bool loop) {
            return json{{"name", name}, {"length", length}, {"loop", loop}};
        };
        // Jump's entry names no source state, unlike the others. Its only way out is the atEnd
        // transition, which looks at no bool, so clearing "Jump" cannot cut the clip short.
        json transitions = {
            {{"from", "Idle"}, {"to", "Walk"}, {"bool", "Walk"}, {"value", true}},
            {{"from", "Walk"}, {"to", "Idle"}, {"bool", "Walk"}, {"value", false}},
            {{"to", "Jump"}, {"bool", "Jump"}},
            {{"from", "Jump"}, {"to", "Idle"}, {"atEnd", true}},
            {{"from", "Idle"}, {"to", "Wave"}, {"trigger", "Wave"}},
            {{"from", "Wave"}, {"to", "Idle"}, {"atEnd", true}},
        };
        json animator =
            ts::component("Animator", {{"clips",
                                        {clip("Idle", 1, true), clip("Walk", 1, true),
                                         clip("Jump", 1, false), clip("Wave", 0.5, false)}},
                                       {"defaultClip", "Idle"},
                                       {"transitions", transitions}});
        load(json::array({sceneObject(2, "Dancer", {animator})}));
    }
    Animator& animator() { return component<Animator>("Dancer"); }
};

TEST_F(AnimatorStates, BoolsPickStates) {
    steps(1);
    animator().SetBool("Walk", true);
    steps(1);
    EXPECT_EQ(animator().currentClip(), "Walk");
    animator().SetBool("Walk", false);
    steps(1);
    EXPECT_EQ(animator().currentClip(), "Idle");
}

TEST_F(AnimatorStates, AStateEnteredOnABoolHeldForAMomentPlaysToItsEnd) {
    steps(1);
    animator().SetBool("Jump", true);
    steps(1);
    animator().SetBool("Jump", false);
    EXPECT_EQ(animator().currentClip(), "Jump");
    steps(7);  // 0.875 s into the jump
    EXPECT_EQ(animator().currentClip(), "Jump");
    // The eighth step completes the one-second clip; the ninth leaves room for the return to Idle.
    steps(2);
    EXPECT_EQ(animator().currentClip(), "Idle");
}

TEST_F(AnimatorStates, ATransitionConsumesItsTriggerAndATriggerWaitsForOne) {
    animator().SetBool("Walk", true);
    steps(1);
    animator().SetTrigger("Wave");
    steps(2);
    EXPECT_EQ(animator().currentClip(), "Walk");  // no transition from Walk takes it
    EXPECT_TRUE(animator().triggerSet("Wave"));
    animator().SetBool("Walk", false);
    // Two steps leave room for Walk to Idle and then Idle to Wave, which takes the trigger that
    // has been waiting.
    steps(2);
    EXPECT_EQ(animator().currentClip(), "Wave");
    EXPECT_FALSE(animator().triggerSet("Wave"));
    // 0.625 s outlasts the 0.5 s of Wave.
    steps(5);
    EXPECT_EQ(animator().currentClip(), "Idle");  // once: the trigger is spent
}

TEST_F(PlatformAnimator, ClipsKeyChildPosesRootMotionAndFieldsOfSiblings) {
    // The path leads from the animated object down through its children by name.
    json arm = {
        {"path", "Body/Arm"},
        {"keys",
         {{{"time", 0}, {"position", {0, 0, 0}}, {"euler", {0, 0, 0}}, {"scale", {1, 1, 1}}},
          {{"time", 1}, {"position", {0, 2, 0}}, {"euler", {0, 90, 0}}, {"scale", {3, 1, 1}}}}}};
    json root = {
        {"keys", {{{"time", 0}, {"position", {0, 0, 0}}}, {{"time", 1}, {"position", {0, 0, 4}}}}}};
    // A curve finds its target by class and field name among the components beside the Animator.
    json curve = {{"class", "VehicleCameraController"},
                  {"field", "distance"},
                  {"keys", {{{"time", 0}, {"value", 7}}, {{"time", 1}, {"value", 11}}}}};
    json clip = {
        {"name", "Fold"}, {"length", 1}, {"children", {arm}}, {"root", root}, {"curves", {curve}}};
    for (bool rootMotion : {true, false}) {
        SCOPED_TRACE(rootMotion);
        json mover = sceneObject(2, "Mover",
                                 {ts::component("Animator", {{"clips", {clip}},
                                                             {"defaultClip", "Fold"},
                                                             {"applyRootMotion", rootMotion}}),
                                  ts::component("VehicleCameraController")},
                                 {sceneObject(3, "Body", json::array(), {sceneObject(4, "Arm")})});
        mover["euler"] = {0, 90, 0};  // the root's own forward is world +x
        load(json::array({mover}));
        // Half the clip has played, so the values lie midway between their keys: y is 1 of 2, x
        // scale is 2 between 1 and 3, the turn is 45 of 90 degrees, and distance is 9 between 7
        // and 11.
        steps(4);
        const auto& part = object("Arm");
        EXPECT_NEAR(part.localPosition().y, 1.0f, 1e-5f);
        EXPECT_NEAR(part.localScale().x, 2.0f, 1e-5f);
        EXPECT_NEAR(glm::angle(part.localRotation()), glm::radians(45.0f), 1e-4f);
        EXPECT_NEAR(component<platform::VehicleCameraController>("Mover").distance, 9.0f, 1e-5f);
        // The total is now 1.5 s, past the end of a clip that does not loop.
        steps(8);  // held at the end
        EXPECT_NEAR(component<platform::VehicleCameraController>("Mover").distance, 11.0f, 1e-5f);
        const platform::Vec3 moved = object("Mover").position();
        // Root keys move the object in its own frame: 4 along local z becomes 4 along world x
        // after the 90 degree turn. Without root motion the keys leave the object in place.
        EXPECT_NEAR(moved.x, rootMotion ? 4.0f : 0.0f, 1e-4f);
        EXPECT_NEAR(moved.z, 0.0f, 1e-4f);
    }
}

}  // namespace
}  // namespace platform_tests
