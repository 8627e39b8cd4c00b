#pragma once
#include <ostream>
#include <string>
#include <string_view>

#include "app/scenario/ScenarioSession.h"

namespace app {

// Plays the game the way a scenario script does, one script line at a time, and tells
// what a player would read. Every step goes through the script runner, so the driver knows
// the game only by its class, field and operation names. A step that does not happen
// throws ScriptError.
class DemoDriver {
public:
    DemoDriver(ScenarioSession& session, std::ostream& out) : session_(session), out_(out) {}

    // One scenario line: "call GameplayScript okBtnClicked", "wait 1.2".
    void run(std::string_view line);
    // What TARGET reads as now, as a script prints it.
    std::string read(std::string_view target);
    // Runs frames until EXPECTATION ("scene == Gameplay") holds, for at most SECONDS of game
    // time.
    void waitFor(std::string_view expectation, double seconds);
    void say(const std::string& text) { out_ << text << '\n'; }
    // Fights the level out with the autoplay, on the screen's buttons alone, saying each kill;
    // true when it was won within SECONDS of game time.
    bool playLevel(double seconds);

private:
    ScenarioSession& session_;
    std::ostream& out_;
};

}  // namespace app
