/*
 * Runs small scenario scripts through the real runner and checks the exit code together with the
 * printed text. The code is 0 when every file passes, 1 when an expectation fails and 2 when a
 * script cannot be run, so a wrong expectation and a broken command stay distinguishable. Most
 * scripts open the fixture scene, act on it, and read the result from the counter of the Player's
 * Probe. That counter grows by the argument of Add and by one for each frame, which is why the
 * exact sums below depend on how many frames a script runs.
 */
#include <gtest/gtest.h>

#include "../support/Probe.h"
#include "ScenarioFixture.h"
#include "platform/store/PreferenceStore.h"

namespace {

using testing_support::ScenarioTest;

TEST_F(ScenarioTest, ExpectationOperatorsOnNumbersTextAndVectors) {
    struct Case {
        std::string expectation;
        bool holds;
    };
    // The counter is exactly 5 in each case because no frame runs after Add 5. The ~ operator
    // allows a small difference: 5.00005 is accepted and 5.001 is not. On vectors != stays exact,
    // so 3.00001 against 3 satisfies both ~ and !=. A key missing from the store differs from any
    // number and equals the word absent.
    const Case cases[] = {
        {"Probe.counter == 5", true},
        {"Probe.counter == 6", false},
        {"Probe.counter != 6", true},
        {"Probe.counter != 5", false},
        {"Probe.counter < 6", true},
        {"Probe.counter < 5", false},
        {"Probe.counter <= 5", true},
        {"Probe.counter <= 4", false},
        {"Probe.counter > 4.5", true},
        {"Probe.counter > 5", false},
        {"Probe.counter >= 5", true},
        {"Probe.counter >= 5.5", false},
        {"Probe.counter ~ 5.00005", true},
        {"Probe.counter ~ 5.001", false},
        {"Probe.label == player", true},
        {"Probe.label != player", false},
        {"@Gun.position ~ \"1 3.00001 3\"", true},
        {"@Gun.position ~ \"1 3.01 3\"", false},
        {"@Gun.position != \"1 3.00001 3\"", true},
        {"@Gun.rotation ~ \"0 0 0.00002 1\"", true},
        {"store:Cash == 250", true},
        {"store:Cash > 300", false},
        {"store:Missing != 3", true},
        {"store:Missing == absent", true},
        {"store:Cash == absent", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expectation);
        const int code = runText("open Fixture\nstore set Cash int 250\ncall Probe Add 5\nexpect " +
                                 c.expectation + "\n");
        // Expecting 1 rather than just non-zero shows that the line was understood and evaluated
        // to false, since a line that cannot be run gives 2.
        EXPECT_EQ(code, c.holds ? 0 : 1) << output;
    }
}

TEST_F(ScenarioTest, AFailedExpectationNamesFileLineExpectedAndGot) {
    EXPECT_EQ(runText("open Fixture\n\ncall Probe Add 5\nexpect Probe.counter == 6\n"), 1);
    const std::string file = scriptPath("test.scenario");
    EXPECT_EQ(output, file + ":4: expected Probe.counter == 6, got 5\nFAIL " + file +
                          "\n0 of 1 scenario files passed\n");
    runText("open Fixture\nexpect @Hud.text == \"Kills 1/5\"\n");
    EXPECT_NE(output.find(":2: expected @Hud.text == \"Kills 1/5\", got \"Kills 0/5\"\n"),
              std::string::npos)
        << output;
}

TEST_F(ScenarioTest, AFileStopsAtItsFirstFailureAndTheNextFileRuns) {
    const auto failing =
        script("a.scenario", "open Fixture\nexpect Probe.counter == 1\nprint Probe.counter\n");
    const auto broken = script("b.scenario", "open Fixture\ncall Probe Fly\n");
    const auto passing = script("c.scenario", "open Fixture\nprint Probe.label\n");
    EXPECT_EQ(run({failing, passing}), 1);
    // The whole output is compared, so this also fixes the order: the failure, then FAIL for that
    // file, then the next file's lines, then the total.
    EXPECT_EQ(output, failing.string() + ":2: expected Probe.counter == 1, got 0\n" + "FAIL " +
                          failing.string() + "\n" + passing.string() +
                          ":2: Probe.label = player\nPASS " + passing.string() +
                          "\n1 of 2 scenario files passed\n");
    // A script that cannot run outranks a failed expectation.
    EXPECT_EQ(run({failing, broken, passing}), 2);
    EXPECT_NE(output.find(broken.string() + ":2: Probe has no operation 'Fly'\nFAIL"),
              std::string::npos)
        << output;
    // Listing a file twice runs it twice, and the second run must not be disturbed by the first.
    EXPECT_EQ(run({passing, passing}), 0);
    EXPECT_EQ(run({scriptPath("missing.scenario")}), 2);
    // Searching backwards from position 0 can only match at the start, so this asks whether the
    // output begins with the message.
    EXPECT_EQ(output.rfind(scriptPath("missing.scenario") + ": cannot be read\n", 0), 0u);
}

TEST_F(ScenarioTest, RestartResetsStaticsAndKeepsTheStoreAndScriptSettings) {
    // Everything set before the restart falls into two groups. The statics, the open scene and the
    // log count go back to their starting state, while the store, the clock, the Level alias and
    // the advert outcome stay. The alias is proved by the second open of Level, and the outcome by
    // the rewarded video that ends as closed a frame later.
    EXPECT_EQ(runText("scenes Level=Fixture\n"
                      "ads outcome closed\n"
                      "clock set 5000000000000000000\n"
                      "open Level\n"
                      "call ScriptTarget Favour\n"
                      "set static:ScriptTarget.count 3\n"
                      "store set Cash int 70\n"
                      "call ScriptTarget Say hello\n"
                      "expect log:hello == 1\n"
                      "restart\n"
                      "expect scene == \"\"\n"
                      "expect static:ScriptTarget.count == 0\n"
                      "expect static:ScriptTarget.favourite == none\n"
                      "expect store:Cash == 70\n"
                      "expect clock == 5000000000000000000\n"
                      "expect log:hello == 0\n"  // lines of this run only
                      "open Level\n"
                      "expect scene == Level\n"
                      "call ScriptTarget ShowRewarded\n"
                      "frames 1\n"
                      "expect ScriptTarget.lastOutcome == closed\n"),
              0)
        << output;
}

TEST_F(ScenarioTest, EachFileStartsAnEmptyStoreUnlessAStoreFileIsShared) {
    const auto writer =
        script("write.scenario", "store set Cash int 900\nstore set Name text Bo\n");
    const auto reader = script("read.scenario", "expect store:Cash == 900\n");
    // Without a store file the reader finds nothing, although the writer ran just before it in the
    // same call.
    EXPECT_EQ(run({writer, reader}), 1);
    EXPECT_NE(output.find("expected store:Cash == 900, got absent"), std::string::npos);

    const auto storeFile = assets.dir() / "data" / "preferences.sqlite";
    app::ScenarioOptions shared;
    shared.storeFile = storeFile;
    EXPECT_EQ(run({writer, reader}, shared), 0) << output;
    // Opening the file outside the runner shows that the values reached the disk and were not
    // merely kept in memory between scripts.
    auto reopened = platform::PreferenceStore::openFile(storeFile);
    EXPECT_EQ(reopened->getInt("Cash", 0), 900);
    EXPECT_EQ(reopened->getText("Name", ""), "Bo");
    const auto clearer = script("clear.scenario", "store clear\nexpect store:Cash == absent\n");
    // Lets go of the test's own handle on the database before the runner opens the same file
    // again.
    reopened.reset();
    // The clear must reach the shared file too, so the reader now finds Cash absent and fails.
    EXPECT_EQ(run({clearer, reader}, shared), 1);
}

TEST_F(ScenarioTest, FramesAndWaitsRunAtTheScriptsFrameTime) {
    // The time check adds both frame lengths: two frames at the default 1/60 s and three at 0.1 s
    // give 0.0333 + 0.3 = 0.3333. A wait of 0 runs no frame. The last wait of 1 second makes 10
    // frames at 0.1 s, where the default length would make 60.
    EXPECT_EQ(runText("open Fixture\n"
                      "frames 2\n"
                      "expect Probe.counter == 2\n"
                      "frametime 0.1\n"
                      "wait 0.25\n"  // rounds to 3 frames
                      "expect Probe.counter == 5\n"
                      "expect time ~ 0.33333\n"
                      "wait 0\n"
                      "expect Probe.counter == 5\n"
                      "restart\n"
                      "open Fixture\n"
                      "wait 1\n"
                      "expect Probe.counter == 10\n"),  // the frame time outlives the restart
              0)
        << output;
}

TEST_F(ScenarioTest, CallReachesOperationsWithEveryKindOfArgument) {
    // No frame runs here, so the 7 is just 4 + 3. Both calls land on the same Probe, first found
    // by its class and then through the Player object.
    EXPECT_EQ(runText("open Fixture\n"
                      "call Probe Add 4\n"
                      "call @Player Add 3\n"  // the object's first component with the operation
                      "expect Probe.counter == 7\n"
                      "call ScriptTarget Remember @Player/Gun\n"
                      "expect ScriptTarget.remembered == @Gun\n"
                      "expect ScriptTarget.remembered.name == Gun\n"
                      "call ScriptTarget Remember none\n"
                      "expect ScriptTarget.remembered == none\n"
                      "call ScriptTarget Say \"two words\"\n"
                      "expect log:\"two words\" == 1\n"
                      "call @Dialog SetActive true\n"
                      "expect @Dialog.active == true\n"
                      "call Probe[#1] SetEnabled false\n"
                      "expect Probe[#1].enabled == false\n"),
              0)
        << output;
    struct Case {
        std::string line;
        std::string reason;
    };
    // Each script is sound up to its second line, so the exit code 2 and the line number belong to
    // the call itself. The argument is checked against what the operation takes: a missing one, a
    // fraction for an integer and a word for a number each get their own message.
    const Case cases[] = {
        {"call Probe Add", "Probe.Add takes an integer, got none"},
        {"call Probe Add 1.5", "Probe.Add takes an integer, got 1.5"},
        {"call Probe Add many", "expected a number, got 'many'"},
        {"call Probe Ping 1", "the operation takes no argument"},
        {"call @Crate Fly", "object 'Crate' carries nothing with operation 'Fly'"},
        {"call scene Ping", "scene is not an object or a component"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(runText("open Fixture\n" + c.line + "\n"), 2);
        // The reason has to follow the line number directly, but the message may go on after it.
        EXPECT_NE(output.find(":2: " + c.reason), std::string::npos) << output;
    }
}

TEST_F(ScenarioTest, PointerCommandsFireOnlyActiveInteractableButtons) {
    // The three bindings of Fire add 1, 100 and 2, so the counter tells which event fired: 1 after
    // the press, 101 after the release, 103 after the click. A click therefore raises neither
    // press nor release. button:Probe.Add[#1] is the second button whose click calls Probe.Add,
    // which is Ok with its 10, giving 113. Pointer commands on an inactive or non-interactable
    // button do nothing, yet they do not fail the script.
    EXPECT_EQ(runText("open Fixture\n"
                      "press @Hud/Fire\n"
                      "expect Probe.counter == 1\n"
                      "release @Hud/Fire\n"
                      "expect Probe.counter == 101\n"
                      "click button:Probe.Add\n"
                      "expect Probe.counter == 103\n"
                      "click @Dialog/Ok\n"  // inside an inactive dialog: nothing happens
                      "expect Probe.counter == 103\n"
                      "set @Dialog.active true\n"
                      "click button:Probe.Add[#1]\n"
                      "expect Probe.counter == 113\n"
                      "set @Hud/Fire.interactable false\n"
                      "click @Hud/Fire\n"
                      "press @Hud/Fire\n"
                      "expect Probe.counter == 113\n"),
              0)
        << output;
    // Unlike a button that is switched off, an object without any button is an error in the
    // script.
    EXPECT_EQ(runText("open Fixture\nclick @Sound\n"), 2);
    EXPECT_NE(output.find(":2: object 'Sound' carries no UIButton"), std::string::npos);
}

TEST_F(ScenarioTest, DeviceCommandsReachTheGameAtTheNextFrame) {
    // The key is tied to Fire by its KeyShortcut. Key down changes nothing until a frame runs;
    // then the counter goes from 1 to 5, which is 1 for the press, 2 for the click and 1 for the
    // frame. Key up adds 100 and another frame, giving 106. The key name may be written in either
    // case.
    EXPECT_EQ(runText("open Fixture\n"
                      "frames 1\n"
                      "key down f\n"
                      "axis \"Mouse X\" 2.5\n"
                      "tilt \"0.5 -1 0\"\n"
                      "expect Probe.counter == 1\n"
                      "frames 1\n"
                      "expect Probe.counter == 5\n"  // pressed and clicked, and a frame ran
                      "key up F\n"
                      "frames 1\n"
                      "expect Probe.counter == 106\n"),
              0)
        << output;
}

TEST_F(ScenarioTest, AdvertSettingsDecideWhatShowsAndHowRewardedVideosEnd) {
    // A refused advert is not counted and reports no outcome, which is why lastOutcome is still
    // "none yet" later on. A rewarded video delivers its outcome one frame after it is shown, so
    // each check of lastOutcome comes after a frame. The final 3 counts the one watched and the
    // two closed videos, without the refused request.
    EXPECT_EQ(runText("open Fixture\n"
                      "ads interstitial no\n"
                      "ads rewarded no\n"
                      "call ScriptTarget ShowInterstitial\n"
                      "call ScriptTarget ShowRewarded\n"
                      "expect ads:interstitials == 0\n"
                      "expect ads:rewarded == 0\n"
                      "ads interstitial yes\n"
                      "call ScriptTarget ShowInterstitial\n"
                      "expect ads:interstitials == 1\n"
                      "frames 1\n"  // the interstitial closes
                      "ads rewarded yes\n"
                      "call ScriptTarget ShowRewarded\n"
                      "expect ads:rewarded == 1\n"
                      "expect ScriptTarget.lastOutcome == \"none yet\"\n"
                      "frames 1\n"
                      "expect ScriptTarget.lastOutcome == watched\n"
                      "ads outcome closed\n"
                      "call ScriptTarget ShowRewarded\n"
                      "frames 1\n"
                      "expect ScriptTarget.lastOutcome == closed\n"
                      "call ScriptTarget ShowRewarded\n"
                      "frames 1\n"
                      "expect ScriptTarget.lastOutcome == closed\n"  // the outcome holds
                      "expect ads:rewarded == 3\n"),
              0)
        << output;
}

TEST_F(ScenarioTest, ExpectLogLooksAtLinesSinceThePreviousCheck) {
    // Expect log with a text searches the lines written since the previous such check and accepts
    // part of a line, so "Collision" finds "Hit Collision" even though another line follows it.
    // That check uses up both lines, so the last one has nothing left to search. The log: form
    // counts over the run instead, and still finds 1 in between.
    EXPECT_EQ(runText("open Fixture\n"
                      "call ScriptTarget Say \"Hit Collision\"\n"
                      "call ScriptTarget Say other\n"
                      "expect log \"Collision\"\n"
                      "expect log:\"Hit Collision\" == 1\n"
                      "expect log \"Hit\"\n"),
              1);
    EXPECT_NE(output.find(":6: expected log \"Hit\", got no line since the previous expect log"),
              std::string::npos)
        << output;
    EXPECT_EQ(runText("open Fixture\ncall ScriptTarget Say first\nexpect log \"second\"\n"), 1);
    EXPECT_NE(output.find(":3: expected log \"second\", got \"first\"\n"), std::string::npos)
        << output;
}

TEST_F(ScenarioTest, SeedMakesRollsRepeatAcrossFilesAndRestarts) {
    const std::string rolls =
        "seed 7\nopen Fixture\ncall ScriptTarget Roll\nprint ScriptTarget.rolled\n"
        "restart\nopen Fixture\ncall ScriptTarget Roll\nprint ScriptTarget.rolled\n";
    // Collects what follows each " = " up to the end of its line, in printed order. It reads the
    // output of the latest run, so it must be called before the next one replaces it.
    auto printedRolls = [&] {
        std::vector<std::string> values;
        for (std::size_t at = output.find(" = "); at != std::string::npos;
             at = output.find(" = ", at + 1))
            values.push_back(output.substr(at + 3, output.find('\n', at) - at - 3));
        return values;
    };
    ASSERT_EQ(runText(rolls), 0) << output;
    const auto first = printedRolls();
    // Stops the test here if a print is missing, because the next line indexes both values.
    ASSERT_EQ(first.size(), 2u);
    // A restart begins the seeded sequence again instead of continuing it, so the two rolls of one
    // script are equal.
    EXPECT_EQ(first[0], first[1]);
    runText(rolls);
    EXPECT_EQ(printedRolls(), first);
    runText("seed 8\nopen Fixture\ncall ScriptTarget Roll\nprint ScriptTarget.rolled\n");
    EXPECT_NE(printedRolls().front(), first.front());
}

TEST_F(ScenarioTest, OverridesApplyToTheNextOpenOnly) {
    // An override names a class, not one object: the Gun's Probe takes the label as well as the
    // Player's. The second open builds the scene from its file again, so the label is back to gun.
    EXPECT_EQ(runText("override Probe.label \"set by script\"\n"
                      "override ScriptTarget.aim \"0 5 0\"\n"
                      "open Fixture\n"
                      "expect Probe[#1].label == \"set by script\"\n"
                      "expect ScriptTarget.aim == \"0 5 0\"\n"
                      "open Fixture\n"
                      "expect Probe[#1].label == gun\n"),
              0)
        << output;
    EXPECT_EQ(runText("override Probe.counter text\nopen Fixture\n"), 2);
    EXPECT_NE(output.find(":2: scene 'Fixture' does not load: override Probe.counter"),
              std::string::npos)
        << output;
}

TEST_F(ScenarioTest, OpenRunsCreationNowAndStartUpsAtTheNextFrame) {
    // The journal is static and outlives a test, so entries from earlier tests would otherwise
    // shift the first position checked below.
    testing_support::Probe::journal.clear();
    EXPECT_EQ(runText("open Fixture\nexpect Probe.counter == 0\nframes 1\n"), 0);
    const auto& journal = testing_support::Probe::journal;
    // Guards the access to the first entry, which would be out of bounds in an empty journal.
    ASSERT_GE(journal.size(), 4u);
    EXPECT_EQ(journal[0], "player:create");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "player:start"), 1);
    EXPECT_EQ(runText("open Nowhere\n"), 2);
    EXPECT_NE(output.find(":1: scene 'Nowhere' does not load"), std::string::npos) << output;
}

}  // namespace
