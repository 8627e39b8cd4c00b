#pragma once
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

// What the robocar executable was asked to do.
struct CommandLine {
    enum class Action { Window, Usage, Scenario, Demo, Autoplay, Replay, DumpClasses };
    Action action = Action::Window;
    std::vector<std::string> scenarioFiles;
    std::optional<std::string> storeFile;  // scenario --store
    bool verbose = false;                  // scenario --verbose
    bool checkReplays = false;             // scenario --check-replays
    std::optional<std::string> dataDir;    // --data-dir
    bool headless = false;                 // --headless (the demo; the autoplay without a window)
    int level = 1;                         // --autoplay --level N
    double timeLimit = 900.0;              // --autoplay --time-limit SECONDS of game time
    bool standAtSpawn = false;             // --autoplay --stand: a player who never moves
    std::optional<std::string> recordFile;  // --autoplay --record FILE
    std::optional<std::string> replayFile;  // --replay FILE

    // The window.
    int windowWidth = 1280;  // --window WxH
    int windowHeight = 720;
    bool fullscreen = false;                    // --fullscreen
    int framesPerSecond = 60;                   // --fps N, 0 uncapped
    bool gles = false;                          // --gles
    bool shadows = true;                        // --no-shadows: the low quality, edges too
    bool multisampling = true;                  // --no-multisampling: post-pass smoothing
    std::optional<std::string> scriptFile;      // --script FILE
    std::optional<std::string> screenshotFile;  // --screenshot PATH
    double screenshotAfter = 0.0;               // --after SECONDS
};

// The command line without the program name; a text with the reason when it is not valid.
std::variant<CommandLine, std::string> parseCommandLine(const std::vector<std::string>& args);

const char* usageText();

}  // namespace app
