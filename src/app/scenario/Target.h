#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "app/scenario/Token.h"

namespace app {

// One step after a target's base: .field or .property, [k], or :Class.
struct TargetStep {
    enum class Kind { Member, Index, Component };
    Kind kind;
    std::string name;  // Member: field or property; Component: class
    std::size_t index = 0;
};

// What a script line points at, as parsed; resolved against the scene when the line runs.
struct Target {
    enum class Base {
        Store,             // store:KEY
        Static,            // static:Class.field
        Scene,             // scene
        Time,              // time
        TimeScale,         // timescale
        AdsInterstitials,  // ads:interstitials
        AdsRewarded,       // ads:rewarded
        LogCount,          // log:"TEXT"
        Clock,             // clock
        Behaviour,         // Class[#i]
        NamedObject,       // @Name[#i]
        ObjectPath,        // @A/B/C
        Button,            // button:Class.operation[#i]
        CountTag,          // count:tag:TAG (active objects)
        CountName,         // count:name:NAME (active objects)
        Ray,               // ray "x y z" "dx dy dz" LENGTH: what it strikes first
        Distance,          // distance A B: between two objects' positions
    };
    Base base = Base::Scene;
    std::string className;
    std::string name;                     // key, static field, log text, object name, operation
    std::vector<std::string> objectPath;  // ObjectPath: names from a top-level object down
    std::size_t instance = 0;             // [#i]
    std::vector<float> ray;               // Ray: origin, direction, length
    std::vector<Target> between;          // Distance: the two objects
    std::vector<TargetStep> steps;
    std::string written;  // as the script wrote it, for messages
};

// Parses a target word; classes, statics and button operations must exist in the class
// registry. Throws ScriptError with the reason.
Target parseTarget(const Token& token);

// The ray target of print and expect: ray "x y z" "dx dy dz" LENGTH.
Target parseRayTarget(const Token& origin, const Token& direction, const Token& length);

// The distance target of print and expect: distance A B, each an object or a component.
Target parseDistanceTarget(const Token& a, const Token& b);

}  // namespace app
