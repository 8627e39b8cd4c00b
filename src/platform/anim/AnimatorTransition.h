#pragma once
#include <string>

#include "platform/core/FieldCodec.h"

namespace platform {

// A change of an animation controller's state (the clip it plays), taken at the start of its
// animation step when every condition it names holds: it leaves FROM (any state when empty),
// a bool parameter reads VALUE, a trigger is set (and is then consumed), and, with atEnd,
// the playing clip has reached its end. A state is never re-entered by its own transition.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::string boolName;
    bool value = true;
    std::string trigger;
    bool atEnd = false;
};

template <>
struct FieldCodec<AnimatorTransition> {
    static std::string typeName() { return "transition"; }
    // {"from": "Idle", "to": "Walk", "bool": "Walk", "value": true}
    // {"to": "Shake", "trigger": "CameraShakeTrigger"}, {"from": "Jump1", "to": "Idle", "atEnd":
    // true}
    static void load(const nlohmann::json& j, AnimatorTransition& out, LoadContext& ctx);
    static Value get(const AnimatorTransition& t) { return t.from + "->" + t.to; }
    static bool set(const Value&, AnimatorTransition&) { return false; }
};

}  // namespace platform
