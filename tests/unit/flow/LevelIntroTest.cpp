/*
 * Plays the start of a level, from the intro cameras through the objective dialog to the
 * countdown, and checks which objects are switched on at each point. SetUp builds one scene in
 * which the scripts refer to plain objects by id, loads it and runs a frame. A test then calls a
 * script method directly and reads the active flags, letting time pass where the countdown needs
 * it.
 */
#include "../support/GameFixture.h"
#include "flow/ObjectiveScript.h"
#include "flow/StartSceneHandler.h"
#include "flow/skipButtonScript.h"

using nlohmann::json;
using testing_support::sceneObject;

namespace {

// Intro cameras 11..12, skip button 3, objective dialog 4, countdown cameras 21..24,
// texts 31..33, background 5, sounds 41..42 and a mission controller with one game button.
class LevelIntroTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        using testing_support::component;
        json objects = json::array();
        // The ids given here must match those in the script fields below; the flag is the state
        // the object has when the scene loads.
        auto add = [&](int id, const std::string& name, bool active) {
            objects.push_back(sceneObject(id, name, json::array(), json::array(), active));
        };
        add(11, "IntroCam1", true);
        add(12, "IntroCam2", true);
        add(3, "SkipButton", true);
        add(4, "ObjectiveDialog", false);
        // Cam0 starts switched on, so the countdown test can see it go off when Cam1 takes over.
        for (int n = 0; n < 4; ++n) add(21 + n, "Cam" + std::to_string(n), n == 0);
        for (int n = 0; n < 3; ++n) add(31 + n, "Text" + std::to_string(n), false);
        add(5, "Background", true);
        add(41, "IntroSound", true);
        add(42, "GameplaySound", false);
        add(51, "FireButton", false);
        // Both scripts sit on the one object and share skip button 3 and dialog 4, so switching
        // "Intro" off affects the two together.
        objects.push_back(sceneObject(
            1, "Intro",
            json::array({component("ObjectiveScript", {{"SkipButtton", 3}, {"ObjectiveDia", 4}}),
                         component("skipButtonScript", {{"AnimaionsCameras", {11, 12}},
                                                        {"skipButton", 3},
                                                        {"objectiveDia", 4}})})));
        objects.push_back(
            sceneObject(2, "Countdown",
                        json::array({component("StartSceneHandler", {{"Cams", {21, 22, 23, 24}},
                                                                     {"Text321", {31, 32, 33}},
                                                                     {"BGImage", 5},
                                                                     {"Sounds", {41, 42}}})})));
        // Button 51 is listed here and not among the countdown's own fields, so the countdown test
        // needs this object as well.
        objects.push_back(sceneObject(
            6, "Gameplay", json::array({component("GameplayScript", {{"GameButtons", {51}}})})));
        load(objects);
        frames(1);
    }
    // Names come back in index order, so comparing with a one-name list proves that this object is
    // on and the others in the range are off.
    std::vector<std::string> live(const std::string& prefix, int count) {
        std::vector<std::string> names;
        for (int n = 0; n < count; ++n)
            if (object(prefix + std::to_string(n)).activeSelf())
                names.push_back(prefix + std::to_string(n));
        return names;
    }
    using Names = std::vector<std::string>;
};

TEST_F(LevelIntroTest, IntroEndShowsTheObjectiveAndSwitchesTheIntroOff) {
    component<game::ObjectiveScript>("Intro").EventCall();
    EXPECT_FALSE(object("SkipButton").activeSelf());
    EXPECT_TRUE(object("ObjectiveDialog").activeSelf());
    EXPECT_FALSE(object("Intro").activeSelf());
    // The cameras are objects of their own and stay on here, unlike after a skip.
    EXPECT_TRUE(object("IntroCam1").activeSelf());
}

TEST_F(LevelIntroTest, SkipCutsTheIntroCamerasAndShowsTheObjectiveAtOnce) {
    // No frame runs between the call and the checks, so the switching has to happen within the
    // call.
    component<game::skipButtonScript>("Intro").SkipButton();
    EXPECT_FALSE(object("IntroCam1").activeSelf());
    EXPECT_FALSE(object("IntroCam2").activeSelf());
    EXPECT_FALSE(object("SkipButton").activeSelf());
    EXPECT_TRUE(object("ObjectiveDialog").activeSelf());
}

TEST_F(LevelIntroTest, CountdownShowsOneCameraASecondThenTheButtonsAtThreeSeconds) {
    // The camera number runs one ahead of the text: Cam1 with Text0 at 0 s, Cam2 with Text1 at 1
    // s, Cam3 with Text2 at 2 s, and none of them at 3 s.
    component<game::StartSceneHandler>("Countdown").Cam1Active();
    EXPECT_EQ(live("Cam", 4), Names{"Cam1"});
    EXPECT_EQ(live("Text", 3), Names{"Text0"});
    seconds(1.0);
    EXPECT_EQ(live("Cam", 4), Names{"Cam2"});
    EXPECT_EQ(live("Text", 3), Names{"Text1"});
    seconds(1.0);
    EXPECT_EQ(live("Cam", 4), Names{"Cam3"});
    EXPECT_EQ(live("Text", 3), Names{"Text2"});
    EXPECT_FALSE(object("Background").activeSelf());
    EXPECT_FALSE(object("IntroSound").activeSelf());
    // Stopping one frame short of 3 s pins the moment: the button and the gameplay sound are still
    // off here and on after the single frame that follows.
    seconds(1.0 - testing_support::frame);
    EXPECT_FALSE(object("FireButton").activeSelf());
    EXPECT_FALSE(object("GameplaySound").activeSelf());
    frames(1);
    EXPECT_TRUE(live("Cam", 4).empty());
    EXPECT_TRUE(live("Text", 3).empty());
    EXPECT_TRUE(object("GameplaySound").activeSelf());
    EXPECT_TRUE(object("FireButton").activeSelf());
}

}  // namespace
