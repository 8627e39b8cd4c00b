#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/scenario/Target.h"
#include "app/scenario/Token.h"
#include "platform/core/Math.h"
#include "platform/input/InputEvent.h"
#include "platform/store/PreferenceValue.h"

namespace app {

namespace command {
struct StoreSet {
    std::string key;
    platform::PreferenceValue value;
};
struct StoreClear {};
struct Seed {
    std::uint32_t seed;
};
struct ClockSet {
    std::uint64_t ticks;
};
struct ClockAdvance {
    double seconds;
};
struct Ads {
    enum class Setting { Interstitial, Rewarded, Outcome };
    Setting setting;
    bool on;  // available, or watched to the end
};
struct MapScene {
    std::string name;
    std::string fileBase;
};
struct Override {
    std::string className;
    std::string field;
    Token value;
};
struct Open {
    std::string scene;
};
struct Restart {};
struct FrameTime {
    double seconds;
};
struct Frames {
    std::int64_t count;
};
struct Wait {
    double seconds;
};
struct Call {
    Target target;
    std::string operation;
    std::optional<Token> argument;
};
struct Pointer {
    enum class Action { Press, Release, Click };
    Action action;
    Target target;
};
// A finger on the screen, at a point in pixels of the run's screen; a tap is a finger going
// down and up at one point. It happens at the next frame's first step, as a finger's does.
struct Touch {
    enum class Action { Down, Move, Up, Tap };
    Action action;
    std::int64_t finger;
    float x, y;
};
struct Set {
    Target target;
    Token value;
};
struct Print {
    Target target;
};
enum class Compare { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, Near };
struct Expect {
    Target target;
    Compare compare;
    Token expected;
};
struct ExpectLog {
    std::string text;
};
// A copy of a template or named resource at POSITION, turned YAW degrees about y.
struct Spawn {
    std::string templateName;
    platform::Vec3 position;
    float yaw;
};
// Teleports an object, and its body, to POSITION; YAW turns it when given.
struct Place {
    Target target;
    platform::Vec3 position;
    std::optional<float> yaw;
};
// What a device would report: an axis, a key going down or up, a tilt reading.
struct Device {
    platform::InputEvent event;
};
}  // namespace command

using Command =
    std::variant<command::StoreSet, command::StoreClear, command::Seed, command::ClockSet,
                 command::ClockAdvance, command::Ads, command::MapScene, command::Override,
                 command::Open, command::Restart, command::FrameTime, command::Frames,
                 command::Wait, command::Call, command::Pointer, command::Touch, command::Set,
                 command::Print, command::Expect, command::ExpectLog, command::Spawn,
                 command::Place, command::Device>;

struct ScriptLine {
    int line;
    Command command;
};

// Parses a whole script before any of it runs; throws ScriptError with the line.
std::vector<ScriptLine> parseScript(std::string_view text);

const char* compareSymbol(command::Compare compare);

}  // namespace app
