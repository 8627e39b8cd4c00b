/*
 * Plays script files one after another and turns their outcomes into output lines and an exit
 * code. For each file, runScenarios() picks a store and calls runFile(), which parses the whole
 * text, builds a session and runs the commands in order until one fails or throws. The store is
 * saved after each file, whatever its result, and the worst result decides the code unless the
 * shared store could not be written.
 */
#include "app/scenario/ScenarioRunner.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "app/ExitCode.h"
#include "app/GameRun.h"
#include "app/scenario/CommandRunner.h"
#include "app/scenario/ScenarioSession.h"
#include "app/scenario/Script.h"
#include "app/scenario/ScriptError.h"

namespace app {

namespace {

// Failed means an expectation or a replay check did not hold; Error means an exception ended the
// script.
enum class Result { Passed, Failed, Error };

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw ScriptError("cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string where(const std::filesystem::path& file, int line) {
    return file.string() + (line > 0 ? ":" + std::to_string(line) : "");
}

Result runFile(const ScenarioOptions& options, const std::filesystem::path& file,
               platform::PreferenceStore& store, std::ostream& out) {
    // Declared outside the try so that the handlers can name the step that was running.
    int line = 0;
    try {
        // Parsing comes before the session, so a script with a bad line starts no game.
        const std::vector<ScriptLine> script = parseScript(readFile(file));
        ScenarioSession session(options.assetsDir, store, options.verbose);
        for (const ScriptLine& step : script) {
            line = step.line;
            if (auto failure = runCommand(session, step.command, out, where(file, line))) {
                out << where(file, line) << ": " << *failure << '\n';
                return Result::Failed;
            }
        }
        if (options.checkReplays && session.replays().check(out, file.string()) > 0)
            return Result::Failed;
        return Result::Passed;
    } catch (const ScriptError& error) {
        // A parse error carries its own line; an error thrown while running has 0 and takes the
        // current step's.
        out << where(file, error.line() ? error.line() : line) << ": " << error.what() << '\n';
    } catch (const std::exception& error) {
        out << where(file, line) << ": the game stopped: " << error.what() << '\n';
    }
    return Result::Error;
}

}  // namespace

int runScenarios(const ScenarioOptions& options, const std::vector<std::filesystem::path>& files,
                 std::ostream& out) {
    // Must come before any parsing, since the override command looks its class up in the registry.
    registerAllClasses();
    std::unique_ptr<platform::PreferenceStore> shared;
    if (options.storeFile) shared = platform::PreferenceStore::openFile(*options.storeFile);
    int passed = 0;
    int worst = exit_code::ok;
    for (const auto& file : files) {
        std::unique_ptr<platform::PreferenceStore> own;
        // Made anew for each file, so nothing stored by one script reaches the next.
        if (!shared) own = platform::PreferenceStore::inMemory();
        platform::PreferenceStore& store = shared ? *shared : *own;
        const Result result = runFile(options, file, store, out);
        store.save();
        out << (result == Result::Passed ? "PASS " : "FAIL ") << file.string() << '\n';
        if (result == Result::Passed) ++passed;
        // Relies on the codes rising with severity: results of 0, 2 and 1 give 2.
        worst = std::max(worst, result == Result::Passed   ? exit_code::ok
                                : result == Result::Failed ? exit_code::failed
                                                           : exit_code::cannotRun);
    }
    out << passed << " of " << files.size() << " scenario files passed\n";
    if (shared && shared->saveFailure()) {
        out << "The store " << options.storeFile->string()
            << " was not written: " << *shared->saveFailure() << '\n';
        return exit_code::notSaved;
    }
    return worst;
}

}  // namespace app
