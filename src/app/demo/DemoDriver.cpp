/*
 * Drives a session from script text and by autoplay. Commands, readings and waits go through the
 * scenario parser and runner, and a failure comes out as a ScriptError; playing a level reports by
 * its return value instead.
 */
#include "app/demo/DemoDriver.h"

#include <cmath>

#include "app/autoplay/Autoplay.h"
#include "app/autoplay/KeyFingers.h"
#include "app/scenario/CommandRunner.h"
#include "app/scenario/ScriptError.h"
#include "app/scenario/TargetResolver.h"

namespace app {

void DemoDriver::run(std::string_view line) {
    // The whole line is parsed before its first step runs; a failing step throws, so those after
    // it do not run.
    for (const ScriptLine& step : parseScript(line))
        if (auto failure = runCommand(session_, step.command, out_, "demo"))
            throw ScriptError(*failure);
}

std::string DemoDriver::read(std::string_view target) {
    const auto tokens = tokenizeLine(target);
    if (tokens.size() != 1) throw ScriptError("'" + std::string(target) + "' is not one target");
    return formatReading(resolveTarget(session_, parseTarget(tokens.front())).reading);
}

void DemoDriver::waitFor(std::string_view expectation, double seconds) {
    const Command check = parseScript("expect " + std::string(expectation)).front().command;
    std::optional<std::string> failure;
    // The check comes before each frame, so an expectation already met costs no frame. At 1/60 s a
    // frame, 2 seconds give 120 down to 0: 121 checks.
    for (long frames = std::lround(seconds / session_.frameTime()); frames >= 0; --frames) {
        failure = runCommand(session_, check, out_, "demo");
        if (!failure) return;
        session_.runFrames(1);
    }
    throw ScriptError(*failure + " after " + std::to_string(std::lround(seconds)) + " s");
}

bool DemoDriver::playLevel(double seconds) {
    platform::Engine& engine = session_.engine();
    KeyFingers fingers(engine);
    Autoplay autoplay(engine, fingers);
    const double until = engine.timeSeconds() + seconds;
    std::string kills = read("GameplayScript.KillText.text");
    // Running out of time returns false, just as losing does.
    while (autoplay.outcome() == Autoplay::Outcome::Playing && engine.timeSeconds() < until) {
        autoplay.step();
        session_.runFrames(1);
        const std::string now = read("GameplayScript.KillText.text");
        // Compares the text on screen, so a line is said only when it changes.
        if (now != kills) say("Kills " + now);
        kills = now;
    }
    return autoplay.outcome() == Autoplay::Outcome::Won;
}

}  // namespace app
