#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Value.h"
#include "platform/input/InputEvent.h"
#include "platform/store/PreferenceValue.h"
#include "platform/ui/ButtonRecording.h"
#include "platform/ui/UIStick.h"

namespace app {

// One run of a level as it was played: where it started and everything that reached the
// engine from outside, frame by frame, so that playing it again ends bit for bit the same.

// A button a finger, a key or a script worked, named by its path of object names.
struct ButtonEvent {
    std::string path;
    platform::ButtonAction action;
};
// A finger took a new grip on a stick (or let go of it: the middle).
struct StickHeld {
    std::string path;
    platform::StickGrip grip;
};
// A rewarded video closed, and whether it was watched to the end.
struct AdvertClosed {
    bool watched;
};
using ReplayEvent = std::variant<platform::input::AxisMoved, platform::input::KeyChanged,
                                 platform::input::Tilted, ButtonEvent, StickHeld, AdvertClosed>;

struct ReplayFrame {
    double seconds = 0.0;             // the frame's time step, as the engine was given it
    std::vector<ReplayEvent> before;  // what happened between the previous frame and this one
    std::vector<ReplayEvent> during;  // what its first step applied, in order
};

struct StaticValue {
    std::string className;
    std::string field;
    platform::Value value;  // a bool, an int, a float, a vector or a rotation
};

struct ReplayStart {
    std::string build;  // the identity of the build that recorded it
    std::string scene;  // the level's scene, "Gameplay" or "FreeDrive"
    std::uint32_t seed = 0;
    std::int64_t ticks = 0;  // game time as the scene started
    std::int64_t deltaTicks = 0;
    std::uint64_t frameCount = 0;
    float timeScale = 1.0f;
    std::vector<std::pair<std::string, platform::PreferenceValue>> store;  // by key
    std::vector<StaticValue> statics;
};

// Where the final state was taken: after the last frame, or as its scene was left during it.
enum class ReplayEndPoint { FrameEnd, SceneLeft };

struct ReplayEnd {
    ReplayEndPoint at = ReplayEndPoint::FrameEnd;
    std::string resultLine;
    std::uint64_t digest = 0;
};

// The scenes a replay may start: the levels. A file naming another is refused, so what it
// holds never chooses a file to read.
inline bool isLevelScene(const std::string& scene) {
    return scene == "Gameplay" || scene == "FreeDrive";
}

struct Replay {
    ReplayStart start;
    std::vector<ReplayFrame> frames;
    // What reached the engine after the last frame and before the end was taken (a script's
    // click between two frames, the last of them).
    std::vector<ReplayEvent> afterLast;
    std::vector<bool> advertAnswers;  // each "is an advert available?", in the order asked
    ReplayEnd end;
};

}  // namespace app
