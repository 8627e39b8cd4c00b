/*
 * Checks how scripts name things in a scene and what they can read, print and set there. Targets
 * are found by class, object name, path or button binding, and a path can continue through fields
 * and references. Good targets are checked by running whole scripts to exit code 0, and bad ones
 * by exit code 2 and the text of the reason. No script here runs a frame, so the values come
 * straight from the fixture scene and from the script's own commands.
 */
#include <gtest/gtest.h>

#include "ScenarioFixture.h"

namespace {

using testing_support::ScenarioTest;

// One expectation per target kind and property; each must hold on the fixture scene.
TEST_F(ScenarioTest, EveryTargetKindAndPropertyReadsTheScene) {
    const std::string lines[] = {
        "expect scene == Fixture",
        "expect time == 0",
        "expect timescale == 1",
        "expect ads:interstitials == 0",
        "expect ads:rewarded == 0",
        "expect store:Cash == absent",
        "expect static:ScriptTarget.count == 0",
        "expect static:ScriptTarget.favourite == none",
        // Behaviours in scene order, found whether active or not; object properties through them.
        "expect Probe.label == player",
        "expect Probe[#0].label == player",
        "expect Probe[#1].name == Gun",
        "expect Probe[#2].label == hidden",
        "expect Probe[#2].active == false",
        "expect Probe[#2].activeInHierarchy == false",
        "expect Probe.tag == Player",
        "expect Probe.layer == 8",
        // Objects by name, by index among equal names, and by path.
        "expect @Crate.tag == first",
        "expect @Crate[#1].tag == second",
        "expect @Player/Gun.name == Gun",
        "expect @Dialog/Ok.activeInHierarchy == false",
        "expect @Dialog/Ok.active == true",
        "expect @Player.position == \"1 2 3\"",
        "expect @Gun.position == \"1 3 3\"",
        "expect @Gun.localPosition == \"0 1 0\"",
        "expect @Gun.rotation == \"0 0 0 1\"",
        "expect @Player.childCount == 2",
        "expect @Player.child[1].name == Hidden",
        "expect @Gun.parent == @Player",
        "expect @Player.parent == none",
        // Fields, lists and references that continue the path.
        "expect Probe.numbers[1] == 5",
        "expect Probe.numbers == \"[4, 5, 6]\"",
        "expect Probe.other == @Hud",
        "expect Probe.other.text == \"Kills 0/5\"",
        "expect Probe.other:UIImage.fill == 0.5",
        "expect @Player:ScriptTarget.rolled == -1",
        "expect @Player:Probe == Probe",
        // UI elements and audio, on the object or on the component.
        "expect @Hud.text == \"Kills 0/5\"",
        "expect @Hud:UIText.text == \"Kills 0/5\"",
        "expect @Hud.fill == 0.5",
        "expect @Hud.enabled == true",
        "expect @Hud/Fire.interactable == true",
        "expect button:Probe.Add.name == Fire",
        "expect button:Probe.Add[#1].name == Ok",
        "expect button:Probe.Add[#1].parent.name == Dialog",
        "expect @Sound.playing == false",
        "expect @Sound.plays == 0",
        "expect clock > 0",
        "expect log:\"never written\" == 0",
        // Between two objects' positions, named any way an object is.
        "expect distance @Player @Gun == 1",
        "expect distance @Player/Gun Probe ~ 1",
    };
    // All lines form one script, so the first that does not hold ends the run and the printed
    // output names it. Without frames, time is still 0 and counters have not moved. World
    // positions add up along the parents: the Player at 1 2 3 and the Gun's local 0 1 0 give 1 3
    // 3, which also makes the distance between them 1.
    std::string text = "open Fixture\n";
    for (const auto& line : lines) text += line + "\n";
    EXPECT_EQ(runText(text), 0) << output;
}

TEST_F(ScenarioTest, PrintShowsValuesAsScriptsWriteThem) {
    // The clock starts at 2^63 + 1, more than a signed 64-bit number can hold. Advancing by 0.5
    // seconds adds 5,000,000 ticks, so one second is 10,000,000 ticks, and the last digits must
    // come through unchanged.
    EXPECT_EQ(runText("open Fixture\n"
                      "print @Gun.position\n"
                      "print store:Cash\n"
                      "print Probe.other:UIText\n"
                      "print Probe.numbers\n"
                      "print @Dialog/Ok.activeInHierarchy\n"
                      "clock set 9223372036854775809\n"
                      "clock advance 0.5\n"
                      "print clock\n"),
              0);
    const std::string file = scriptPath("test.scenario");
    // Comparing the whole output also shows that open and the two clock commands print nothing. A
    // missing key prints as absent, and a component prints as its object's name and its class, in
    // the form Hud:UIText.
    EXPECT_EQ(output, file + ":2: @Gun.position = 1 3 3\n" +    //
                          file + ":3: store:Cash = absent\n" +  //
                          file + ":4: Probe.other:UIText = Hud:UIText\n" + file +
                          ":5: Probe.numbers = [4, 5, 6]\n" +  //
                          file + ":6: @Dialog/Ok.activeInHierarchy = false\n" +
                          // Ticks stay exact far past the precision of a double.
                          file + ":9: clock = 9223372036859775809\n" +  //
                          "PASS " + file + "\n1 of 1 scenario files passed\n");
}

TEST_F(ScenarioTest, SetWritesFieldsStaticsAndProperties) {
    EXPECT_EQ(runText("open Fixture\n"
                      "set Probe.label \"new label\"\n"
                      "set Probe.numbers[0] 9\n"),
              2);
    EXPECT_NE(output.find(":3: Probe.numbers[0] cannot be set"), std::string::npos) << output;

    // Each set is read back, often by another route, to show that the scene itself changed.
    // Activating the Dialog makes its child Ok active in the hierarchy, and moving the Player to 4
    // 5 6 carries the Gun along to 4 6 6. A reference accepts an object or none.
    EXPECT_EQ(runText("open Fixture\n"
                      "set Probe.label \"new label\"\n"
                      "expect Probe.label == \"new label\"\n"
                      "set Probe.speed 2\n"
                      "expect Probe.speed == 2\n"
                      "set Probe.other @Dialog/Ok\n"
                      "expect Probe.other.name == Ok\n"
                      "set Probe.other none\n"
                      "expect Probe.other == none\n"
                      "set static:ScriptTarget.count 4\n"
                      "expect static:ScriptTarget.count == 4\n"
                      "set static:ScriptTarget.favourite @Crate[#1]\n"
                      "expect static:ScriptTarget.favourite.tag == second\n"
                      "set @Dialog.active true\n"
                      "expect @Dialog/Ok.activeInHierarchy == true\n"
                      "set @Hud.text Kills\n"
                      "expect @Hud:UIText.text == Kills\n"
                      "set @Hud.fill 1.5\n"
                      "expect @Hud.fill == 1\n"  // the image clamps its fill
                      "set @Hud:UIImage.enabled false\n"
                      "expect @Hud:UIImage.enabled == false\n"
                      "expect @Hud.enabled == true\n"  // the object's first element is its text
                      "set @Hud/Fire.interactable false\n"
                      "expect @Hud/Fire.interactable == false\n"
                      "set @Player.position \"4 5 6\"\n"
                      "expect @Gun.position == \"4 6 6\"\n"
                      "set ScriptTarget.aim \"1 2 3\"\n"
                      "expect ScriptTarget.aim == \"1 2 3\"\n"),
              0)
        << output;
}

// A target that names nothing in the scene stops the file with exit 2, naming the target.
TEST_F(ScenarioTest, ATargetThatNamesNothingStopsTheFile) {
    struct Case {
        std::string line;
        std::string reason;
    };
    // Indexes count from 0, so with three Probes #3 is the first that does not exist, and the same
    // goes for [3] in a list of three. A path must begin at a top-level object, so @Gun/Player
    // fails although @Gun alone is found below the Player. The later cases name targets that
    // exist, but give them a value or an operator that does not fit, such as an order comparison
    // on vectors or text.
    const Case cases[] = {
        {"expect @Nobody.active == true", "no object 'Nobody' #0 in the scene (0 found)"},
        {"expect Probe[#3].label == x", "no Probe #3 in the scene (3 found)"},
        {"expect @Player/Nose.name == x", "'Player' has no child 'Nose'"},
        {"expect @Gun/Player.name == x", "no top-level object 'Gun'"},
        {"expect Probe.nothing == 1", "Probe has no field or property 'nothing'"},
        {"expect @Player.child[5].name == x", "'Player' has no child 5 (2 children)"},
        {"expect @Player.child == x", ".child needs [k]"},
        {"expect Probe.numbers[3] == 1", "[3] is past the end of a list of 3"},
        {"expect Probe.label[0] == 1", "[0] needs a list"},
        {"expect @Sound.text == x", "object 'Sound' carries no UIText"},
        {"expect @Player:UIText.text == x", "object 'Player' carries no UIText"},
        {"expect ScriptTarget.remembered.name == x", "cannot read .name of none"},
        {"expect button:UIText.SetEnabled.name == x", "no button calling UIText.SetEnabled #0"},
        {"expect Probe.other == @Nobody", "no object 'Nobody'"},
        {"expect Probe.other == scene", "'scene' is not an object or a component"},
        {"set @Player.name Bob", "@Player.name cannot be set"},
        {"set Probe.counter x", "expected a number, got 'x'"},
        {"set @Player.position \"1 2\"", "expected a vector \"x y z\", got '1 2'"},
        {"expect @Player.position < \"1 2 3\"", "only == and != apply to vectors"},
        {"expect Probe.label > a", "only == and != apply to text and true/false"},
        {"expect clock ~ 5", "clock ticks compare exactly"},
        {"expect distance @Player scene < 1", "'scene' is not an object"},
        {"expect distance @Player @Nobody < 1", "no object 'Nobody'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(runText("open Fixture\n" + c.line + "\nprint scene\n"), 2);
        // The error must be the first thing printed, so only the text up to the first line break
        // is searched for the place and the reason.
        const std::string first = output.substr(0, output.find('\n'));
        EXPECT_NE(first.find(scriptPath("test.scenario") + ":2: "), std::string::npos) << first;
        EXPECT_NE(first.find(c.reason), std::string::npos) << first;
        EXPECT_EQ(output.find(":3:"), std::string::npos) << "the file went on: " << output;
    }
}

}  // namespace
