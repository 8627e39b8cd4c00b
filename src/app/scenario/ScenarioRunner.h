#pragma once
#include <filesystem>
#include <optional>
#include <ostream>
#include <vector>

namespace app {

struct ScenarioOptions {
    std::filesystem::path assetsDir;
    // A store file shared by every script; each script gets an empty in-memory store if unset.
    std::optional<std::filesystem::path> storeFile;
    bool verbose = false;  // echo the game's log lines to stderr
    // Each level a script plays through what a recording hears is played back from its
    // replay once the script has passed, to the digest the script played it to.
    bool checkReplays = false;
};

// Plays each script, headless at a fixed frame time, as a new run of the app. A script
// stops at its first failed expectation or error and the next one runs. Prints
// "FILE:LINE: …" for what went wrong, PASS/FAIL per script and a summary. A replay that
// ends otherwise than its level was played fails the script.
// Returns 0 when all pass, 1 when an expectation failed, 2 when a script could not run, 3 when
// the --store file could not be written (this wins: the run's progress is lost).
int runScenarios(const ScenarioOptions& options, const std::vector<std::filesystem::path>& files,
                 std::ostream& out);

}  // namespace app
