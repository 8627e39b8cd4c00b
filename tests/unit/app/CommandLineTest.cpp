#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

using app::CommandLine;

TEST(CommandLine, ReadsTheCommandsAndTheirOptions) {
    using Action = CommandLine::Action;
    auto parse = [](std::vector<std::string> args) {
        auto parsed = app::parseCommandLine(args);
        EXPECT_TRUE(std::holds_alternative<CommandLine>(parsed)) << std::get<std::string>(parsed);
        return std::get<CommandLine>(parsed);
    };
    EXPECT_EQ(parse({}).action, Action::Usage);
    EXPECT_EQ(parse({"--help"}).action, Action::Usage);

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
    EXPECT_FALSE(parse({"--demo", "--headless"}).dataDir.has_value());
}

TEST(CommandLine, RejectsWhatItDoesNotKnowWithTheReason) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--fast"}, "unknown option: --fast"},
        {{"play"}, "unknown command: play"},
        {{"scenario"}, "scenario needs at least one FILE"},
        {{"scenario", "--store"}, "--store needs a value"},
        {{"scenario", "--seed", "3", "a"}, "unknown option for scenario: --seed"},
        {{"--demo"}, "the demo runs headless only: add --headless"},
        {{"--headless"}, "--headless needs --demo (the window comes later)"},
        {{"--headless", "--demo", "--data-dir"}, "--data-dir needs a value"},
    };
    for (const auto& [args, reason] : cases) {
        auto parsed = app::parseCommandLine(args);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << reason;
        EXPECT_EQ(std::get<std::string>(parsed), reason);
    }
}

}  // namespace
