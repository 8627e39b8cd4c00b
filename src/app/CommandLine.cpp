#include "app/CommandLine.h"

#include <stdexcept>

namespace app {

namespace {

class BadCommandLine : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the value of OPTION from "--option=VALUE" or the next argument.
class Arguments {
public:
    explicit Arguments(const std::vector<std::string>& args) : args_(args) {}
    bool done() const { return at_ == args_.size(); }
    const std::string& next() { return args_[at_++]; }
    std::optional<std::string> valueOf(const std::string& option, const std::string& arg) {
        if (arg.rfind(option + "=", 0) == 0) return arg.substr(option.size() + 1);
        if (arg != option) return std::nullopt;
        if (done()) throw BadCommandLine(option + " needs a value");
        return next();
    }

private:
    const std::vector<std::string>& args_;
    std::size_t at_ = 0;
};

bool isOption(const std::string& arg) { return arg.size() > 1 && arg[0] == '-'; }

void parseScenario(Arguments& in, CommandLine& line) {
    line.action = CommandLine::Action::Scenario;
    bool optionsEnded = false;
    while (!in.done()) {
        const std::string& arg = in.next();
        if (optionsEnded || !isOption(arg)) {
            line.scenarioFiles.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--verbose") {
            line.verbose = true;
        } else if (auto store = in.valueOf("--store", arg)) {
            line.storeFile = *store;
        } else {
            throw BadCommandLine("unknown option for scenario: " + arg);
        }
    }
    if (line.scenarioFiles.empty()) throw BadCommandLine("scenario needs at least one FILE");
}

}  // namespace

const char* usageText() {
    return "usage:\n"
           "  robocar scenario [--store PATH] [--verbose] FILE...\n"
           "      play scenario scripts headless; exit 0 all pass, 1 a failed expectation,\n"
           "      2 a script that cannot run\n"
           "  robocar --headless --demo [--data-dir PATH]\n"
           "      play from the main menu through level 1 and back, printing each step\n"
           "  --data-dir PATH (or ROBOCAR_DATA_DIR) chooses the folder of the saved game\n";
}

std::variant<CommandLine, std::string> parseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    Arguments in(args);
    bool headless = false;
    try {
        if (!args.empty() && args.front() == "scenario") {
            in.next();
            parseScenario(in, line);
            return line;
        }
        while (!in.done()) {
            const std::string& arg = in.next();
            if (arg == "--help" || arg == "-h") return CommandLine{};
            if (arg == "--headless") {
                headless = true;
            } else if (arg == "--demo") {
                line.action = CommandLine::Action::Demo;
            } else if (auto dir = in.valueOf("--data-dir", arg)) {
                line.dataDir = *dir;
            } else {
                throw BadCommandLine((isOption(arg) ? "unknown option: " : "unknown command: ") +
                                     arg);
            }
        }
    } catch (const BadCommandLine& problem) {
        return std::string(problem.what());
    }
    if (line.action == CommandLine::Action::Demo && !headless)
        return std::string("the demo runs headless only: add --headless");
    if (headless && line.action != CommandLine::Action::Demo)
        return std::string("--headless needs --demo (the window comes later)");
    return line;
}

}  // namespace app
