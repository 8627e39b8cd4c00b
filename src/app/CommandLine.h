#pragma once
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

// What the robocar executable was asked to do.
struct CommandLine {
    enum class Action { Usage, Scenario, Demo };
    Action action = Action::Usage;
    std::vector<std::string> scenarioFiles;
    std::optional<std::string> storeFile;  // scenario --store
    bool verbose = false;                  // scenario --verbose
    std::optional<std::string> dataDir;    // --data-dir
};

// The command line without the program name; a text with the reason when it is not valid.
std::variant<CommandLine, std::string> parseCommandLine(const std::vector<std::string>& args);

const char* usageText();

}  // namespace app
