/*
 * Parses the robocar command line in two stages. The first walks the arguments once from left to
 * right, filling a CommandLine; helpers that meet a bad value throw BadCommandLine, which
 * parseCommandLine turns into the returned text. The second checks which options may stand
 * together, once all are known, so their order does not matter to those checks. A line that starts
 * with "scenario" has its own options and skips the second stage.
 */
#include "app/CommandLine.h"

#include <cmath>
#include <stdexcept>

namespace app {

namespace {

// Carries the reason from a helper up to parseCommandLine, which catches it, so it does not reach
// the caller.
class BadCommandLine : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the value of OPTION from "--option=VALUE" or the next argument.
class Arguments {
public:
    // Keeps a reference, so the vector must outlive this object. The references next() returns
    // point into that vector and stay good as reading goes on.
    explicit Arguments(const std::vector<std::string>& args) : args_(args) {}
    bool done() const { return at_ == args_.size(); }
    // Call only while done() is false: the index is not checked.
    const std::string& next() { return args_[at_++]; }
    // Returns nullopt without moving on when ARG is another option, so callers can try one option
    // after another on the same argument.
    std::optional<std::string> valueOf(const std::string& option, const std::string& arg) {
        // Matches at the start only: "--fps=30" gives "30", and "--fps=" gives an empty text, left
        // to the caller to judge.
        if (arg.rfind(option + "=", 0) == 0) return arg.substr(option.size() + 1);
        if (arg != option) return std::nullopt;
        if (done()) throw BadCommandLine(option + " needs a value");
        // Takes the next argument whatever it looks like: in "--fps --gles" the value is "--gles",
        // which wholeNumber then refuses.
        return next();
    }

private:
    const std::vector<std::string>& args_;
    std::size_t at_ = 0;
};

// A lone "-" and an empty argument are not options; parseScenario takes them as file names.
bool isOption(const std::string& arg) { return arg.size() > 1 && arg[0] == '-'; }

void parseScenario(Arguments& in, CommandLine& line) {
    line.action = CommandLine::Action::Scenario;
    bool optionsEnded = false;
    while (!in.done()) {
        const std::string& arg = in.next();
        // Tested before "--", so after the first "--" everything is a file, even "--verbose" or a
        // second "--".
        if (optionsEnded || !isOption(arg)) {
            line.scenarioFiles.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--verbose") {
            line.verbose = true;
        } else if (arg == "--check-replays") {
            line.checkReplays = true;
        } else if (auto store = in.valueOf("--store", arg)) {
            line.storeFile = *store;
        } else {
            throw BadCommandLine("unknown option for scenario: " + arg);
        }
    }
    if (line.scenarioFiles.empty()) throw BadCommandLine("scenario needs at least one FILE");
}

int wholeNumber(const std::string& option, const std::string& text, int low, int high) {
    std::size_t used = 0;
    int value = 0;
    try {
        // Reads as far as the digits go and reports the length in used: "30x" gives 30 with used
        // 2, which the size check below refuses.
        value = std::stoi(text, &used);
    } catch (const std::exception&) {
        // Text without a number and numbers too big for an int both throw; zero here sends them to
        // the same refusal as the rest.
        used = 0;
    }
    if (used == 0 || used != text.size() || value < low || value > high)
        throw BadCommandLine(option + " needs a whole number from " + std::to_string(low) + " to " +
                             std::to_string(high) + ", not " + text);
    return value;
}

void windowSize(const std::string& text, CommandLine& line) {
    // Splits at the first x: "1280x720" gives "1280" and "720". In "1280x720x2" the height is
    // "720x2", which wholeNumber refuses, as it does an empty side.
    const auto x = text.find('x');
    if (x == std::string::npos) throw BadCommandLine("--window needs WIDTHxHEIGHT, not " + text);
    line.windowWidth = wholeNumber("--window", text.substr(0, x), 64, 16384);
    line.windowHeight = wholeNumber("--window", text.substr(x + 1), 64, 16384);
}

double seconds(const std::string& option, const std::string& text) {
    std::size_t used = 0;
    double value = -1.0;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // The finite check is needed because stod also reads "inf" and "nan", and a comparison with
    // nan would let it through. Exponents are accepted: "1e3" is 1000 seconds.
    if (used == 0 || used != text.size() || !std::isfinite(value) || value < 0.0)
        throw BadCommandLine(option + " needs seconds of zero or more, not " + text);
    return value;
}

// The window's options; false when ARG is none of them.
bool parseWindowOption(Arguments& in, const std::string& arg, CommandLine& line, bool& afterGiven) {
    if (arg == "--fullscreen") {
        line.fullscreen = true;
    } else if (arg == "--gles") {
        line.gles = true;
    } else if (arg == "--no-shadows") {
        line.shadows = false;
    } else if (arg == "--no-multisampling") {
        line.multisampling = false;
    } else if (auto size = in.valueOf("--window", arg)) {
        windowSize(*size, line);
    } else if (auto fps = in.valueOf("--fps", arg)) {
        // The range starts at 0 because that stands for an uncapped rate.
        line.framesPerSecond = wholeNumber("--fps", *fps, 0, 1000);
    } else if (auto script = in.valueOf("--script", arg)) {
        line.scriptFile = *script;
    } else if (auto shot = in.valueOf("--screenshot", arg)) {
        line.screenshotFile = *shot;
    } else if (auto after = in.valueOf("--after", arg)) {
        line.screenshotAfter = seconds("--after", *after);
        // The value alone cannot show that --after was given, since "--after 0" equals the
        // default.
        afterGiven = true;
    } else {
        // Nothing beyond ARG has been consumed here, so the caller can still test it against its
        // own options.
        return false;
    }
    return true;
}

}  // namespace

// The defaults named in the text, 1280x720 and level 1, are written by hand; keep them equal to
// those in CommandLine.
const char* usageText() {
    return "usage:\n"
           "  robocar [--window WxH] [--fullscreen] [--fps N] [--gles] [--no-shadows]\n"
           "          [--no-multisampling] [--script FILE] [--screenshot PATH --after SECONDS]\n"
           "          [--data-dir PATH]\n"
           "      play in a window (1280x720 unless told; --fps 0 runs uncapped; --no-shadows\n"
           "      is the low quality: no shadows, jagged edges; --no-multisampling smooths\n"
           "      edges with a post pass);\n"
           "      --script plays a scenario script in it, --screenshot writes a PNG of the\n"
           "      frame at that time, stepping fixed 1/60 s frames, and quits\n"
           "  robocar scenario [--store PATH] [--verbose] [--check-replays] FILE...\n"
           "      play scenario scripts headless; exit 0 all pass, 1 a failed expectation\n"
           "      (or with --check-replays a level's replay that did not end as played),\n"
           "      2 a script that cannot run, 3 the --store file was not written\n"
           "  robocar --headless --demo [--data-dir PATH]\n"
           "      play from the main menu through level 1 and back, printing each step;\n"
           "      exit 0 played and saved, 1 a step did not happen, 3 the game was not saved\n"
           "  robocar [--headless] --autoplay [--level N] [--time-limit SECONDS] [--stand]\n"
           "      play level N (1 unless told) with the autoplay, in the window unless\n"
           "      --headless; prints \"level N: won|lost T s K kills D deaths\" and what it\n"
           "      did in the car, exit 0 only when won; --stand plays as one who stays at\n"
           "      the spawn point as the robot and fights from there; --record FILE keeps\n"
           "      its replay\n"
           "  robocar [--headless] --replay FILE [--screenshot PATH --after SECONDS]\n"
           "      play a replay, in the window unless --headless; headless it prints its\n"
           "      result line and digest, exit 0 when both are the recording's, 1 when not,\n"
           "      2 for a file that is not a replay of this build\n"
           "  robocar --dump-classes\n"
           "      print every class scene data may name, with its fields and their types,\n"
           "      as JSON (tools/scenes/classes.json is this output)\n"
           "  --data-dir PATH (or ROBOCAR_DATA_DIR) chooses the folder of the saved game\n";
}

std::variant<CommandLine, std::string> parseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    Arguments in(args);
    // An alias: setting it sets the field in the returned line.
    bool& headless = line.headless;
    bool windowOption = false;
    bool afterGiven = false;
    // Shared by --level, --time-limit and --stand. A flag is needed because "--level 1" equals the
    // default, yet must still be refused without --autoplay.
    bool levelGiven = false;
    try {
        // Recognised only as the first argument; later on, "scenario" is an unknown command.
        if (!args.empty() && args.front() == "scenario") {
            in.next();
            parseScenario(in, line);
            return line;
        }
        while (!in.done()) {
            const std::string& arg = in.next();
            // Answers at once: arguments after it are not read and the combination checks are
            // skipped, but a bad argument before it is still reported.
            if (arg == "--help" || arg == "-h") {
                line.action = CommandLine::Action::Usage;
                return line;
            }
            if (arg == "--dump-classes") {
                if (args.size() != 1) throw BadCommandLine("--dump-classes goes alone");
                line.action = CommandLine::Action::DumpClasses;
                return line;
            }
            // Tried first; remembering that any window option matched is enough for the --headless
            // check below.
            if (parseWindowOption(in, arg, line, afterGiven)) {
                windowOption = true;
            } else if (arg == "--headless") {
                headless = true;
            } else if (arg == "--demo") {
                line.action = CommandLine::Action::Demo;
            } else if (arg == "--autoplay") {
                line.action = CommandLine::Action::Autoplay;
            } else if (auto level = in.valueOf("--level", arg)) {
                line.level = wholeNumber("--level", *level, 1, 10);
                levelGiven = true;
            } else if (arg == "--stand") {
                line.standAtSpawn = true;
                levelGiven = true;
            } else if (auto limit = in.valueOf("--time-limit", arg)) {
                line.timeLimit = seconds("--time-limit", *limit);
                levelGiven = true;
            } else if (auto record = in.valueOf("--record", arg)) {
                line.recordFile = *record;
            } else if (auto replay = in.valueOf("--replay", arg)) {
                line.action = CommandLine::Action::Replay;
                line.replayFile = *replay;
            } else if (auto dir = in.valueOf("--data-dir", arg)) {
                line.dataDir = *dir;
            } else {
                throw BadCommandLine((isOption(arg) ? "unknown option: " : "unknown command: ") +
                                     arg);
            }
        }
    } catch (const BadCommandLine& problem) {
        // Copies the text out, since what() belongs to the exception.
        return std::string(problem.what());
    }
    // Taken after the loop, because any argument may still change the action.
    const bool autoplay = line.action == CommandLine::Action::Autoplay;
    const bool replay = line.action == CommandLine::Action::Replay;
    if (line.action == CommandLine::Action::Demo && !headless)
        return std::string("the demo runs headless only: add --headless");
    // With --headless alone the action is still Window, which cannot run without one, so it is
    // refused here.
    if (headless && line.action != CommandLine::Action::Demo && !autoplay && !replay)
        return std::string("--headless needs --demo, --autoplay or --replay");
    if (autoplay && line.scriptFile)
        return std::string("--script and --autoplay do not go together");
    if (replay && line.scriptFile) return std::string("--script and --replay do not go together");
    if (line.recordFile && !autoplay) return std::string("--record goes with --autoplay");
    if (levelGiven && line.action != CommandLine::Action::Autoplay)
        return std::string("--level, --time-limit and --stand go with --autoplay");
    // This covers --script, --screenshot and --after too, as parseWindowOption reads them:
    // "--headless --replay FILE --fps 30" is refused.
    if (headless && windowOption)
        return std::string("the window's options do not go with --headless");
    // Unequal means exactly one of the two was given; both or neither passes.
    if (line.screenshotFile.has_value() != afterGiven)
        return std::string("--screenshot and --after go together");
    return line;
}

}  // namespace app
