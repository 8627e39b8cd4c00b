#pragma once
#include <functional>

#include "app/scenario/Reading.h"
#include "app/scenario/Target.h"

namespace app {

class ScenarioSession;

// A target found in the running scene: what it reads as and, where a script may set it,
// how to write it (false when the value does not fit).
struct Resolved {
    Reading reading;
    std::function<bool(const platform::Value&)> set;
};

// Throws ScriptError when the target names nothing in the scene.
Resolved resolveTarget(ScenarioSession& session, const Target& target);

// A target written as a value: an object or a component (behaviour) of the scene.
platform::Value readTargetValue(ScenarioSession& session, const Token& token);

}  // namespace app
