/*
 * Turns script text into typed commands without running any of them. parseScript() splits each
 * line into tokens, finds the first word in the table of commands() and hands the remaining tokens
 * to that entry's parser. The parsers check argument counts, ranges and names, and throw
 * ScriptError without a line number, which parseScript() adds. The class registry must be filled
 * before a script with an override line is parsed.
 */
#include <SDL_keyboard.h>

#include <cmath>
#include <functional>
#include <map>
#include <sstream>

#include "app/scenario/Numbers.h"
#include "app/scenario/Reading.h"
#include "app/scenario/Script.h"
#include "app/scenario/ScriptError.h"
#include "platform/core/ClassRegistry.h"
#include "platform/input/Input.h"

namespace app {

namespace {

using Args = std::vector<Token>;

// ARGS no longer holds the command word, so COUNT is the number of arguments after it.
void needCount(const Args& args, std::size_t count, const char* usage) {
    if (args.size() != count) throw ScriptError(std::string("usage: ") + usage);
}

// WHAT is a noun phrase that completes "expected ..." in the error, such as "an integer".
template <class T>
T number(const Token& token, const char* what) {
    if (auto value = parseNumber<T>(token.text)) return *value;
    throw ScriptError("expected " + std::string(what) + ", got '" + shownToken(token.text) + "'");
}

// About 116 days: far beyond any wait of the game, far within what game time and the clock
// hold (nan, inf or 1e300 would overflow them).
constexpr double mostSeconds = 1e7;

double boundedSeconds(const Token& token) {
    const double value = number<double>(token, "seconds");
    // The finite test is needed for nan, which compares false with everything and would pass the
    // range test alone. Both limits are themselves accepted, and negative values pass: clock
    // advance may go backwards.
    if (!std::isfinite(value) || std::abs(value) > mostSeconds)
        throw ScriptError("seconds must be a number from -1e7 to 1e7, got '" +
                          shownToken(token.text) + "'");
    return value;
}

// Adds the sign rule to the range of boundedSeconds(): a wait may be 0, a frame time may not.
double seconds(const Token& token, bool mayBeZero) {
    const double value = boundedSeconds(token);
    if (value < 0.0 || (!mayBeZero && value == 0.0))
        throw ScriptError("seconds must be " + std::string(mayBeZero ? "0 or more" : "above 0"));
    return value;
}

// Returns true for YES and false for NO; any other word is an error, so a misspelt one is not
// taken as "no".
bool choice(const Token& token, const char* yes, const char* no) {
    if (token.text == yes) return true;
    if (token.text == no) return false;
    throw ScriptError("expected " + std::string(yes) + " or " + no + ", got '" +
                      shownToken(token.text) + "'");
}

Command storeCommand(const Args& args) {
    if (args.size() == 1 && args[0].text == "clear") return command::StoreClear{};
    // "store set coins int 5" arrives as four arguments: set, coins, int, 5.
    if (args.size() != 4 || args[0].text != "set")
        throw ScriptError("usage: store set KEY int|float|text VALUE, or store clear");
    const std::string& type = args[2].text;
    // The value starts empty and takes its type from the written word, so 5 given as int and 5
    // given as float are stored as different types.
    command::StoreSet set{args[1].text, {}};
    if (type == "int")
        set.value = number<int>(args[3], "an integer");
    else if (type == "float")
        set.value = number<float>(args[3], "a number");
    else if (type == "text")
        set.value = args[3].text;
    else
        throw ScriptError("store values are int, float or text, not '" + shownToken(type) + "'");
    return set;
}

Command clockCommand(const Args& args) {
    needCount(args, 2, "clock set TICKS, or clock advance SECONDS");
    if (args[0].text == "set") return command::ClockSet{number<std::uint64_t>(args[1], "ticks")};
    // Uses boundedSeconds() and not seconds(), because a negative step is allowed here.
    if (args[0].text == "advance") return command::ClockAdvance{boundedSeconds(args[1])};
    throw ScriptError("usage: clock set TICKS, or clock advance SECONDS");
}

// Each setting ends up as one flag: "yes" and "watched" give true, "no" and "closed" give false.
Command adsCommand(const Args& args) {
    needCount(args, 2, "ads interstitial|rewarded yes|no, or ads outcome watched|closed");
    using Setting = command::Ads::Setting;
    const std::string& what = args[0].text;
    if (what == "interstitial")
        return command::Ads{Setting::Interstitial, choice(args[1], "yes", "no")};
    if (what == "rewarded") return command::Ads{Setting::Rewarded, choice(args[1], "yes", "no")};
    if (what == "outcome")
        return command::Ads{Setting::Outcome, choice(args[1], "watched", "closed")};
    throw ScriptError("ads sets interstitial, rewarded or outcome, not '" + shownToken(what) + "'");
}

// Scene names pick files of the scenes folder, never a path elsewhere; no file name is
// longer than a folder entry may be.
constexpr std::size_t longestFileName = 255;

// Both kinds of slash are refused on every platform, as are the two folder names. A name of
// exactly 255 bytes still passes.
std::string plainSceneName(std::string name) {
    if (name.find_first_of("/\\") != std::string::npos || name == "." || name == ".." ||
        name.size() > longestFileName)
        throw ScriptError("scene '" + shownToken(name) +
                          "' must be a plain name in the scenes folder");
    return name;
}

Command scenesCommand(const Args& args) {
    needCount(args, 1, "scenes NAME=BASE");
    const std::string& text = args[0].text;
    const auto equals = text.find('=');
    // Both sides of the sign must hold something: in "Menu=" the sign is at 4 and the size is 5,
    // so it is refused. The first sign splits the text, so "A=B=C" maps A to "B=C".
    if (equals == std::string::npos || equals == 0 || equals + 1 == text.size())
        throw ScriptError("usage: scenes NAME=BASE");
    return command::MapScene{plainSceneName(text.substr(0, equals)),
                             plainSceneName(text.substr(equals + 1))};
}

Command overrideCommand(const Args& args) {
    needCount(args, 2, "override Class.field VALUE");
    const std::string& text = args[0].text;
    // The first dot splits the text, so "A.b.c" means field "b.c" of class A.
    const auto dot = text.find('.');
    if (dot == std::string::npos) throw ScriptError("usage: override Class.field VALUE");
    command::Override override{text.substr(0, dot), text.substr(dot + 1), args[1]};
    // Class and field are looked up while parsing, so a misspelt name stops the script before its
    // first command. The value stays a token and is not compared with the field's type here.
    const platform::ClassInfo* info = platform::ClassRegistry::instance().find(override.className);
    if (!info) throw ScriptError("unknown class '" + shownToken(override.className) + "'");
    if (!info->field(override.field))
        throw ScriptError(shownToken(override.className) + " has no field '" +
                          shownToken(override.field) + "'");
    return override;
}

Command callCommand(const Args& args) {
    if (args.size() != 2 && args.size() != 3)
        throw ScriptError("usage: call TARGET OPERATION [ARG]");
    // The argument stays unset when it is not written, which keeps "no argument" apart from an
    // empty one.
    command::Call call{parseTarget(args[0]), args[1].text, std::nullopt};
    if (args.size() == 3) call.argument = args[2];
    return call;
}

command::Compare comparison(const Token& token) {
    using command::Compare;
    // compareSymbol() is the reverse of this table; a new comparison needs an entry in both.
    static const std::map<std::string, Compare> symbols = {
        {"==", Compare::Equal},       {"!=", Compare::NotEqual}, {"<", Compare::Less},
        {"<=", Compare::LessOrEqual}, {">", Compare::Greater},   {">=", Compare::GreaterOrEqual},
        {"~", Compare::Near}};
    auto found = symbols.find(token.text);
    // A fully quoted symbol is plain text and not an operator.
    if (found == symbols.end() || token.wholeQuoted)
        throw ScriptError("expected one of == != < <= > >= ~, got '" + shownToken(token.text) +
                          "'");
    return found->second;
}

// The quotes let a script name a target that is itself called ray or distance, without starting
// the special form.
bool isRayWord(const Token& token) { return token.text == "ray" && !token.wholeQuoted; }
bool isDistanceWord(const Token& token) { return token.text == "distance" && !token.wholeQuoted; }

// The argument count and the first word together choose the form. "expect distance A B < 5" has
// five arguments and "expect ray P D 10 < 5" has six; a line that fits no special form must be the
// plain one with three.
Command expectCommand(const Args& args) {
    if (args.size() == 2 && args[0].text == "log" && !args[0].quoted[0])
        return command::ExpectLog{args[1].text};
    if (args.size() == 6 && isRayWord(args[0]))
        return command::Expect{parseRayTarget(args[1], args[2], args[3]), comparison(args[4]),
                               args[5]};
    if (args.size() == 5 && isDistanceWord(args[0]))
        return command::Expect{parseDistanceTarget(args[1], args[2]), comparison(args[3]), args[4]};
    if (args.size() != 3)
        throw ScriptError("usage: expect TARGET OP VALUE, or expect log \"TEXT\"");
    return command::Expect{parseTarget(args[0]), comparison(args[1]), args[2]};
}

// Takes the same targets as expect without the operator and value, so each special form is two
// arguments shorter: four for ray, three for distance.
Command printCommand(const Args& args) {
    if (args.size() == 4 && isRayWord(args[0]))
        return command::Print{parseRayTarget(args[1], args[2], args[3])};
    if (args.size() == 3 && isDistanceWord(args[0]))
        return command::Print{parseDistanceTarget(args[1], args[2])};
    needCount(args, 1, "print TARGET, or print ray \"x y z\" \"dx dy dz\" LENGTH");
    return command::Print{parseTarget(args[0])};
}

// The three numbers come as one token, so a script has to quote them together.
platform::Vec3 position(const Token& token) {
    const auto v = numbers(token, 3, "a position \"x y z\"");
    return {v[0], v[1], v[2]};
}

float yaw(const Token& token) { return numbers(token, 1, "a yaw in degrees")[0]; }

Command spawnCommand(const Args& args) {
    if (args.size() != 2 && args.size() != 3)
        throw ScriptError("usage: spawn TEMPLATE \"x y z\" [YAW]");
    // Only the length is checked here; a name of 255 bytes is still accepted.
    if (args[0].text.size() > longestFileName)
        throw ScriptError("template '" + shownToken(args[0].text) + "' is longer than a file name");
    // A missing yaw becomes 0, so the copy is always given a definite one.
    return command::Spawn{args[0].text, position(args[1]), args.size() == 3 ? yaw(args[2]) : 0.0f};
}

Command placeCommand(const Args& args) {
    if (args.size() != 2 && args.size() != 3)
        throw ScriptError("usage: place TARGET \"x y z\" [YAW]");
    // Unlike in spawn, a missing yaw stays unset, so a place without one differs from a place with
    // yaw 0.
    command::Place place{parseTarget(args[0]), position(args[1]), std::nullopt};
    if (args.size() == 3) place.yaw = yaw(args[2]);
    return place;
}

// Shared by press, release and click, which differ only in the action their table entries pass in.
Command pointerCommand(command::Pointer::Action action, const Args& args) {
    needCount(args, 1, "press|release|click TARGET");
    return command::Pointer{action, parseTarget(args[0])};
}

Command axisCommand(const Args& args) {
    needCount(args, 2, "axis NAME VALUE");
    // The name is checked while parsing, so an unknown axis is reported before any frame runs.
    if (!platform::Input::isAxis(args[0].text))
        throw ScriptError("axes are Horizontal, Vertical, \"Mouse X\" and \"Mouse Y\", not '" +
                          shownToken(args[0].text) + "'");
    return command::Device{
        platform::input::AxisMoved{args[0].text, number<float>(args[1], "a number")}};
}

Command keyCommand(const Args& args) {
    needCount(args, 2, "key down|up NAME");
    const bool down = choice(args[0], "down", "up");
    // An empty name gets the usage message and not the one about unknown keys.
    if (args[1].text.empty()) throw ScriptError("usage: key down|up NAME");
    // The names the window's keyboard gives its keys (Return, Space, Up, A).
    if (SDL_GetKeyFromName(args[1].text.c_str()) == SDLK_UNKNOWN)
        throw ScriptError("unknown key '" + shownToken(args[1].text) +
                          "' (keys are named as the keyboard names them: Return, Space, Up, A)");
    // The event carries the name as the script wrote it, not the SDL key code, which only serves
    // the check above.
    return command::Device{platform::input::KeyChanged{args[1].text, down}};
}

Command tiltCommand(const Args& args) {
    needCount(args, 1, "tilt \"x y z\"");
    const auto v = numbers(args[0], 3, "an acceleration \"x y z\"");
    // Axis, key and tilt lines all become a Device command, told apart by the event inside it.
    return command::Device{platform::input::Tilted{platform::Vec3(v[0], v[1], v[2])}};
}

// tap "X Y", touch down|move|up FINGER "X Y": screen pixels from the top-left corner.
Command touchCommand(const Args& args) {
    using Action = command::Touch::Action;
    // Tap is left out because it has its own command and takes no finger number.
    static const std::map<std::string, Action> actions = {
        {"down", Action::Down}, {"move", Action::Move}, {"up", Action::Up}};
    needCount(args, 3, "touch down|move|up FINGER \"x y\"");
    auto action = actions.find(args[0].text);
    if (action == actions.end())
        throw ScriptError("a finger goes down, moves or goes up, not '" + shownToken(args[0].text) +
                          "'");
    // Read as a signed number so that -1 parses and then gets the message about its range.
    const auto finger = number<std::int64_t>(args[1], "a finger number");
    if (finger < 0) throw ScriptError("finger numbers are 0 or more");
    const auto point = numbers(args[2], 2, "a point \"x y\"");
    return command::Touch{action->second, finger, point[0], point[1]};
}

Command tapCommand(const Args& args) {
    needCount(args, 1, "tap \"x y\"");
    const auto point = numbers(args[0], 2, "a point \"x y\"");
    // A tap is recorded as finger 0, the same number a script can give to touch.
    return command::Touch{command::Touch::Action::Tap, 0, point[0], point[1]};
}

using Parse = std::function<Command(const Args&)>;

const std::map<std::string, Parse>& commands() {
    using Action = command::Pointer::Action;
    // Built at the first call and shared by later ones. A new command needs an entry here as well
    // as its type in the Command variant.
    static const std::map<std::string, Parse> table = {
        {"store", storeCommand},
        {"seed",
         [](const Args& a) {
             needCount(a, 1, "seed N");
             return Command(command::Seed{number<std::uint32_t>(a[0], "a seed")});
         }},
        {"clock", clockCommand},
        {"ads", adsCommand},
        {"scenes", scenesCommand},
        {"override", overrideCommand},
        {"open",
         [](const Args& a) {
             needCount(a, 1, "open SCENE");
             // The same name rule as for scenes, so open cannot name a path either.
             return Command(command::Open{plainSceneName(a[0].text)});
         }},
        {"restart",
         [](const Args& a) {
             needCount(a, 0, "restart");
             return Command(command::Restart{});
         }},
        {"frametime",
         [](const Args& a) {
             needCount(a, 1, "frametime SECONDS");
             // Zero is refused because ScenarioSession::wait() divides by the frame time.
             return Command(command::FrameTime{seconds(a[0], false)});
         }},
        {"frames",
         [](const Args& a) {
             needCount(a, 1, "frames N");
             const auto count = number<std::int64_t>(a[0], "a frame count");
             // A count of 0 is valid and plays no frame.
             if (count < 0) throw ScriptError("frames needs 0 or more");
             return Command(command::Frames{count});
         }},
        {"wait",
         [](const Args& a) {
             needCount(a, 1, "wait SECONDS");
             // Zero is allowed here and comes to no frames.
             return Command(command::Wait{seconds(a[0], true)});
         }},
        {"call", callCommand},
        {"press", [](const Args& a) { return pointerCommand(Action::Press, a); }},
        {"release", [](const Args& a) { return pointerCommand(Action::Release, a); }},
        {"click", [](const Args& a) { return pointerCommand(Action::Click, a); }},
        {"tap", tapCommand},
        {"touch", touchCommand},
        {"set",
         [](const Args& a) {
             needCount(a, 2, "set TARGET VALUE");
             // The value stays a token, as its type is not known until the target is.
             return Command(command::Set{parseTarget(a[0]), a[1]});
         }},
        {"print", printCommand},
        {"spawn", spawnCommand},
        {"place", placeCommand},
        {"expect", expectCommand},
        {"axis", axisCommand},
        {"key", keyCommand},
        {"tilt", tiltCommand},
    };
    return table;
}

}  // namespace

const char* compareSymbol(command::Compare compare) {
    using command::Compare;
    // There is no default case, so compilers that check switches over enums can point out a
    // comparison added without a symbol.
    switch (compare) {
        case Compare::Equal:
            return "==";
        case Compare::NotEqual:
            return "!=";
        case Compare::Less:
            return "<";
        case Compare::LessOrEqual:
            return "<=";
        case Compare::Greater:
            return ">";
        case Compare::GreaterOrEqual:
            return ">=";
        case Compare::Near:
            return "~";
    }
    // Reached only by a value that is none of the enumerators.
    return "?";
}

std::vector<ScriptLine> parseScript(std::string_view text) {
    std::vector<ScriptLine> script;
    // The stream needs a string of its own, so the view is copied; the braces keep this from being
    // read as a function declaration.
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        try {
            std::vector<Token> tokens = tokenizeLine(line);
            if (tokens.empty()) continue;
            const std::string name = tokens.front().text;
            auto found = commands().find(name);
            // A command word in full quotes is not recognised, even when its text is in the table.
            if (found == commands().end() || tokens.front().wholeQuoted)
                throw ScriptError("unknown command '" + shownToken(name) + "'");
            // Drops the command word, so args[0] in the parsers is the first argument.
            tokens.erase(tokens.begin());
            script.push_back({number, found->second(tokens)});
        } catch (const ScriptError& error) {
            // Thrown anew to attach the line. It leaves the loop, so the first bad line is the one
            // reported and no partial script is returned.
            throw ScriptError(error.what(), number);
        }
    }
    return script;
}

}  // namespace app
