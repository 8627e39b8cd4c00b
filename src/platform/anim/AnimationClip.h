#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Binding.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Math.h"

namespace platform {

// An event at a time of a clip: calls its binding when playback passes that time.
struct AnimationEvent {
    float time = 0.0f;
    Binding binding;
};

// A local pose at a time; a track moves only what all of its keys give.
struct TransformKey {
    float time = 0.0f;
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    std::optional<Vec3> scale;
};

// Keyframes of one pose, eased linearly between keys and held past the last.
struct TransformTrack {
    std::vector<TransformKey> keys;
    bool drivesPosition() const { return !keys.empty() && keys.front().position.has_value(); }
    bool drivesRotation() const { return !keys.empty() && keys.front().rotation.has_value(); }
    bool drivesScale() const { return !keys.empty() && keys.front().scale.has_value(); }
    Vec3 positionAt(float time) const;
    Quat rotationAt(float time) const;
    Vec3 scaleAt(float time) const;
};

// The local pose of a named child (a path "Arm/Hand" below the animated object).
struct ChildTrack {
    std::string path;
    TransformTrack track;
};

// A float field of a component on the animated object, keyed over time.
struct FieldCurve {
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
    };
    std::string className;
    std::string field;
    std::vector<Key> keys;
    float valueAt(float time) const;
};

// A clip as data: a length, whether it loops, its events, the poses of children, the motion
// of the animated object itself (applied only with root motion on) and field curves.
struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;
    std::vector<ChildTrack> children;
    std::optional<TransformTrack> root;
    std::vector<FieldCurve> curves;
};

template <>
struct FieldCodec<AnimationClip> {
    static std::string typeName() { return "animation"; }
    // {"name": "Walk", "length": 1, "loop": true,
    //  "events": [{"time": 1, "call": BINDING}],
    //  "children": [{"path": "ArmL", "keys": [{"time": 0, "position": [..], "euler": [..],
    //                                          "scale": [..]}]}],
    //  "root": {"keys": [...]},
    //  "curves": [{"class": "VehicleCameraController", "field": "distance",
    //              "keys": [{"time": 0, "value": 7}]}]}
    static void load(const nlohmann::json& j, AnimationClip& out, LoadContext& ctx);
    static Value get(const AnimationClip& clip) { return clip.name; }
    static bool set(const Value&, AnimationClip&) { return false; }
};

}  // namespace platform
