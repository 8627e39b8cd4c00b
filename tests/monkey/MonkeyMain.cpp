// Plays random but valid scripts through the scenario runner and checks the game's
// invariants after every event. Usage: robocar_monkey [--seed S] [--events N]
//   [--script-events M] [--out DIR]
// A break (an invariant that fails, a line the game cannot run, the game stopping) ends its
// script; that script is written to DIR as a scenario file that replays it.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "EventMaker.h"
#include "Invariants.h"
#include "app/GameRun.h"
#include "app/Paths.h"
#include "app/scenario/CommandRunner.h"
#include "app/scenario/Script.h"
#include "app/scenario/ScriptError.h"

namespace {

struct Options {
    std::uint32_t seed = 1;
    long events = 1000;
    int scriptEvents = 150;
    std::filesystem::path out = ".";
};

// Unknown options throw here and malformed numbers throw from the std conversions; main answers
// both with the usage text.
Options readOptions(int argc, char** argv) {
    Options options;
    // Words are taken in pairs of option and value: with --seed 7 --events 50, i is 1 and then 3.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i], value = argv[i + 1];
        if (option == "--seed")
            options.seed = static_cast<std::uint32_t>(std::stoul(value));
        else if (option == "--events")
            options.events = std::stol(value);
        else if (option == "--script-events")
            options.scriptEvents = std::stoi(value);
        else if (option == "--out")
            options.out = value;
        else
            throw std::runtime_error("unknown option " + option);
    }
    return options;
}

// Sums over all scripts of the run. The event count also steers it: both playScript and main stop
// once it reaches the requested number.
struct Tally {
    long events = 0;
    int scripts = 0;
    int breaks = 0;
    std::map<std::string, long> eventsPerScene;
    std::map<std::string, long> linesPerCommand;  // by the line's first word
};

// Runs LINES, recording and counting them; the reason when the game breaks.
std::optional<std::string> play(app::ScenarioSession& session,
                                const std::vector<std::string>& lines,
                                std::vector<std::string>& script, Tally& tally) {
    // Takes what the commands print. It is not shown, so the console carries just the breaks and
    // the summary.
    std::ostringstream printed;
    for (const auto& line : lines) {
        // Recorded before it runs, so that a saved script ends with the very line that broke the
        // game.
        script.push_back(line);
        // The first word is the command. For a line without a space, find returns npos and substr
        // takes the whole line.
        ++tally.linesPerCommand[line.substr(0, line.find(' '))];
        // Exceptions become a reason like any other failure, so a throwing line ends this script
        // and the run goes on with the next.
        try {
            for (const auto& step : app::parseScript(line))
                if (auto failure = app::runCommand(session, step.command, printed, "monkey"))
                    return *failure;
        } catch (const app::ScriptError& error) {
            return std::string("the line does not run: ") + error.what();
        } catch (const std::exception& error) {
            return std::string("the game stopped: ") + error.what();
        }
    }
    return std::nullopt;
}

void saveBreak(const Options& options, int scriptNumber, const std::vector<std::string>& script,
               const std::string& reason) {
    // Base seed and script number name the file: seed 5, script 3 gives monkey-break-5-3.scenario.
    // A later run with the same seed that breaks in the same script writes over it.
    const auto file = options.out / ("monkey-break-" + std::to_string(options.seed) + "-" +
                                     std::to_string(scriptNumber) + ".scenario");
    std::ofstream out(file);
    out << "# " << reason << '\n';
    for (const auto& line : script) out << line << '\n';
    std::cout << "break in script " << scriptNumber << ": " << reason << "\n  replay: robocar "
              << "scenario " << file.string() << '\n';
}

// One script: a fresh run of the app on the run's store, EVENTS events long.
void playScript(const Options& options, monkey::EventMaker& maker, platform::PreferenceStore& store,
                Tally& tally) {
    const int number = ++tally.scripts;
    // The session is seeded directly below, not through play, so the seed line is put into the
    // record by hand. Both must use the same sum: with seed 1, script 3 records "seed 4" and runs
    // on 4.
    std::vector<std::string> script{"seed " + std::to_string(options.seed + number)};
    // The session is new for each script, while the store and the maker outlive it, so values
    // saved in one script can meet the next.
    app::ScenarioSession session(app::assetsDir(), store, false);
    session.seed(options.seed + static_cast<std::uint32_t>(number));
    // The opening lines are not counted as events, and the invariants are not checked after them;
    // a break here skips the loop.
    auto broken = play(session, maker.opening(), script, tally);
    // Ends at a break, at the script's length or at the run's total. With the defaults and no
    // break, six scripts play 150 events each and the seventh the last 100.
    for (int event = 0; !broken && event < options.scriptEvents && tally.events < options.events;
         ++event) {
        ++tally.events;
        // Counted before the event is made, under the scene it starts from, since next() may
        // change the scene.
        ++tally.eventsPerScene[maker.scene()];
        broken = play(session, maker.next(session), script, tally);
        // Checked once the whole event has run, not between its lines, and not after a failed
        // line, whose reason would be overwritten.
        if (!broken) broken = monkey::brokenInvariant(session, maker.stored());
    }
    if (broken) {
        ++tally.breaks;
        saveBreak(options, number, script, *broken);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        options = readOptions(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\nusage: robocar_monkey [--seed S] [--events N] "
                  << "[--script-events M] [--out DIR]\n";
        return 2;
    }
    app::registerAllClasses();
    auto store = platform::PreferenceStore::inMemory();
    // Seeded once for the whole run: its random sequence carries on from script to script, so the
    // scripts differ.
    monkey::EventMaker maker(options.seed);
    Tally tally;
    while (tally.events < options.events) playScript(options, maker, *store, tally);

    std::cout << "monkey: seed " << options.seed << ", " << tally.events << " events in "
              << tally.scripts << " scripts (";
    const char* separator = "";
    for (const auto& [scene, events] : tally.eventsPerScene) {
        std::cout << separator << scene << " " << events;
        separator = ", ";
    }
    std::cout << "), " << tally.breaks << " breaks\nlines:";
    for (const auto& [command, lines] : tally.linesPerCommand)
        std::cout << ' ' << command << ' ' << lines;
    std::cout << '\n';
    // The exit code tells a script how it went: 0 without breaks, 1 with at least one, 2 for
    // options that could not be read.
    return tally.breaks == 0 ? 0 : 1;
}
