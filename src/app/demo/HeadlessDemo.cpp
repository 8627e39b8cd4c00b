/*
 * Plays one fixed route through the game as script lines and turns the outcome into an exit code.
 * runHeadlessDemo registers the classes, opens the store and lets playRoad drive a session on it;
 * a step that fails throws ScriptError, which ends the route there. The save follows either way,
 * and a failed save outranks a failed route in the code returned.
 */
#include "app/demo/HeadlessDemo.h"

#include "app/ExitCode.h"
#include "app/demo/DemoDriver.h"
#include "app/scenario/ScriptError.h"

namespace app {

namespace {

// The player's road, by the buttons a player presses; the autoplay fights the level out.
void playRoad(DemoDriver& demo) {
    demo.run("open MainMenu");
    demo.run("frames 1");
    demo.say("Main menu");

    demo.run("click @Canvas/MainMenuPanel/PlayButton");
    demo.run("click button:CarSelectionScript.SelectButtonClicked");
    demo.run("frames 1");
    demo.say("Garage: vehicle " + demo.read("store:SelectedBus") + " selected");

    demo.run("click button:LevelSelectionScript.LevelButtonClicked");
    const std::string level = "Level " + demo.read("store:CurrentLevel");
    demo.say("Level selection: " + level + " chosen");
    demo.waitFor("scene == Gameplay", 5.0);
    demo.run("frames 1");
    demo.say(level + ": intro");

    demo.run("click button:skipButtonScript.SkipButton");
    demo.waitFor("GameplayScript.objectiveDia.activeInHierarchy == true", 2.0);
    demo.say(level + ": objective shown");

    demo.run("click button:GameplayScript.okBtnClicked");
    // A TotalEnemy above zero is taken as the sign that the countdown has ended, so the kill count
    // is read only after this wait.
    demo.waitFor("GameplayScript.TotalEnemy > 0", 10.0);
    const std::string kills = demo.read("GameplayScript.TotalEnemy");
    demo.say(level + ": countdown over, " + kills + " kills to win");

    if (!demo.playLevel(600.0)) throw ScriptError("the autoplay did not win " + level);
    demo.say("Level complete");

    demo.run("click button:GameplayScript.HomeBtnClicked");
    demo.waitFor("scene == MainMenu", 5.0);
    demo.run("frames 1");
    demo.say("Back in the main menu: level " + demo.read("store:totalLevels") + " unlocked");
}

}  // namespace

int runHeadlessDemo(const std::filesystem::path& assetsDir, const std::filesystem::path& dataDir,
                    std::ostream& out) {
    registerAllClasses();
    const auto storeFile = dataDir / "preferences.sqlite";
    auto store = platform::PreferenceStore::openFile(storeFile);
    int result = exit_code::ok;
    // The session ends with this block, before the store is saved. Only ScriptError is caught:
    // another exception leaves the function without reaching save() below.
    try {
        ScenarioSession session(assetsDir, *store, false);
        DemoDriver demo(session, out);
        playRoad(demo);
    } catch (const ScriptError& error) {
        out << "The demo stopped: " << error.what() << '\n';
        result = exit_code::failed;
    }
    store->save();
    if (const auto& failure = store->saveFailure()) {
        out << "The game was not saved to " << storeFile.string() << ": " << *failure << '\n';
        // Returned even when the route had already failed: both messages are then printed, and
        // notSaved replaces failed.
        return exit_code::notSaved;
    }
    if (result == exit_code::ok) out << "Saved game: " << storeFile.string() << '\n';
    return result;
}

}  // namespace app
