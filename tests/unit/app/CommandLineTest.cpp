/*
 * Feeds argument lists to parseCommandLine and checks the variant it returns: a filled CommandLine
 * when the arguments make sense together, or a string with the reason when they do not. Nothing is
 * run or opened, so the file names and folders in the lists need not exist. One test covers the
 * accepted forms and their defaults, the other the exact wording of the refusals.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

using app::CommandLine;

TEST(CommandLine, ReadsTheCommandsAndTheirOptions) {
    using Action = CommandLine::Action;
    // Unwraps a result that should be good. The reason after << is read only when the check fails,
    // which is when the variant holds the string; the std::get below then throws and ends the
    // test.
    auto parse = [](std::vector<std::string> args) {
        auto parsed = app::parseCommandLine(args);
        EXPECT_TRUE(std::holds_alternative<CommandLine>(parsed)) << std::get<std::string>(parsed);
        return std::get<CommandLine>(parsed);
    };
    EXPECT_EQ(parse({"--help"}).action, Action::Usage);
    EXPECT_EQ(parse({"--dump-classes"}).action, Action::DumpClasses);

    // No arguments at all is valid: it opens the window with the defaults checked here.
    const CommandLine plain = parse({});
    EXPECT_EQ(plain.action, Action::Window);
    EXPECT_EQ(std::pair(plain.windowWidth, plain.windowHeight), std::pair(1280, 720));
    EXPECT_EQ(plain.framesPerSecond, 60);
    EXPECT_TRUE(plain.shadows);
    // Options take their value either as the next argument or after an equals sign, and both forms
    // may be mixed in one call. A frame rate of 0 is in range and must come through as 0, not as
    // the default 60.
    const CommandLine window = parse({"--window", "800x600", "--fullscreen", "--fps=0", "--gles",
                                      "--no-shadows", "--no-multisampling", "--script",
                                      "a.scenario", "--screenshot", "s.png", "--after", "2.5"});
    EXPECT_EQ(std::pair(window.windowWidth, window.windowHeight), std::pair(800, 600));
    EXPECT_TRUE(window.fullscreen && window.gles && !window.shadows && !window.multisampling);
    EXPECT_EQ(window.framesPerSecond, 0);
    EXPECT_EQ(window.scriptFile, "a.scenario");
    EXPECT_EQ(window.screenshotFile, "s.png");
    EXPECT_DOUBLE_EQ(window.screenshotAfter, 2.5);

    // Options may stand before, between or after the files. After a bare -- everything is a file,
    // so --odd-name.scenario is kept as a name instead of being refused as an unknown option.
    const CommandLine scenario = parse(
        {"scenario", "--store", "s.db", "a.scenario", "--verbose", "--", "--odd-name.scenario"});
    EXPECT_EQ(scenario.action, Action::Scenario);
    EXPECT_EQ(scenario.storeFile, "s.db");
    EXPECT_TRUE(scenario.verbose);
    EXPECT_EQ(scenario.scenarioFiles,
              (std::vector<std::string>{"a.scenario", "--odd-name.scenario"}));
    EXPECT_EQ(parse({"scenario", "--store=t.db", "b"}).storeFile, "t.db");

    const CommandLine demo = parse({"--headless", "--demo", "--data-dir", "/tmp/d"});
    EXPECT_EQ(demo.action, Action::Demo);
    EXPECT_EQ(demo.dataDir, "/tmp/d");
    // The two flags work in either order, and a folder that was not given stays an empty optional,
    // which callers can tell apart from a given one.
    EXPECT_FALSE(parse({"--demo", "--headless"}).dataDir.has_value());

    const CommandLine autoplay = parse({"--headless", "--autoplay", "--level", "7"});
    EXPECT_EQ(autoplay.action, Action::Autoplay);
    EXPECT_EQ(autoplay.level, 7);
    EXPECT_EQ(parse({"--headless", "--autoplay"}).level, 1);
    EXPECT_EQ(parse({"--headless", "--autoplay", "--time-limit=60"}).timeLimit, 60.0);
    EXPECT_TRUE(autoplay.headless);
    EXPECT_EQ(parse({"--headless", "--autoplay", "--record", "r.replay"}).recordFile, "r.replay");
    // A replay without --headless plays in the window, so it accepts the screenshot pair.
    const CommandLine replay =
        parse({"--replay", "r.replay", "--screenshot", "s.png", "--after", "3"});
    EXPECT_EQ(replay.action, Action::Replay);
    EXPECT_EQ(replay.replayFile, "r.replay");
    EXPECT_EQ(replay.screenshotFile, "s.png");
    EXPECT_TRUE(parse({"--headless", "--replay=r.replay"}).headless);
    // Without --headless the autoplay plays in the window, which takes the window's options.
    const CommandLine watched = parse({"--autoplay", "--level", "3", "--gles", "--fps", "30"});
    EXPECT_EQ(watched.action, Action::Autoplay);
    EXPECT_FALSE(watched.headless);
    EXPECT_EQ(watched.level, 3);
    EXPECT_TRUE(watched.gles);
}

TEST(CommandLine, RejectsWhatItDoesNotKnowWithTheReason) {
    // Each case breaks one rule and expects the whole message, so a change of wording in the
    // parser must be made here too. Numbers are tried just outside their range (11 for a level up
    // to 10, -1 for a rate from 0), with a stray letter (6o), and as nan. Other cases use options
    // that are valid alone but not in that company, such as level 2 with the demo.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--fast"}, "unknown option: --fast"},
        {{"play"}, "unknown command: play"},
        {{"scenario"}, "scenario needs at least one FILE"},
        {{"scenario", "--store"}, "--store needs a value"},
        {{"scenario", "--seed", "3", "a"}, "unknown option for scenario: --seed"},
        {{"--demo"}, "the demo runs headless only: add --headless"},
        {{"--autoplay", "--script", "s.scenario"}, "--script and --autoplay do not go together"},
        {{"--headless"}, "--headless needs --demo, --autoplay or --replay"},
        {{"--replay", "r.replay", "--script", "s.scenario"},
         "--script and --replay do not go together"},
        {{"--headless", "--demo", "--record", "r.replay"}, "--record goes with --autoplay"},
        {{"--headless", "--replay"}, "--replay needs a value"},
        {{"--headless", "--autoplay", "--level", "11"},
         "--level needs a whole number from 1 to 10, not 11"},
        {{"--headless", "--demo", "--level", "2"},
         "--level, --time-limit and --stand go with --autoplay"},
        {{"--window", "800"}, "--window needs WIDTHxHEIGHT, not 800"},
        {{"--window", "10x600"}, "--window needs a whole number from 64 to 16384, not 10"},
        {{"--fps", "-1"}, "--fps needs a whole number from 0 to 1000, not -1"},
        {{"--fps", "6o"}, "--fps needs a whole number from 0 to 1000, not 6o"},
        {{"--screenshot", "s.png"}, "--screenshot and --after go together"},
        {{"--after", "nan", "--screenshot", "s.png"},
         "--after needs seconds of zero or more, not nan"},
        {{"--headless", "--demo", "--gles"}, "the window's options do not go with --headless"},
        {{"--headless", "--demo", "--data-dir"}, "--data-dir needs a value"},
        {{"--gles", "--dump-classes"}, "--dump-classes goes alone"},
    };
    for (const auto& [args, reason] : cases) {
        auto parsed = app::parseCommandLine(args);
        // The assertion stops the test before std::get could throw on the wrong alternative; the
        // reason printed tells which case it was. A mere difference in wording lets the later
        // cases run.
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << reason;
        EXPECT_EQ(std::get<std::string>(parsed), reason);
    }
}

}  // namespace
