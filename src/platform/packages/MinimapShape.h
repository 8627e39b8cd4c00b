#pragma once
#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"

namespace platform {

// What a piece of the level is on the minimap. Roads, buildings and the level's edge are drawn
// as their footprint (the object's unit square, x by z, in the world); checkpoints and the
// finish as a mark at their place.
enum class MinimapKind { Road, Building, Edge, Checkpoint, Finish };

template <>
struct FieldCodec<MinimapKind> {
    static std::string typeName() { return "minimap kind"; }
    // "road", "building", "edge", "checkpoint" or "finish".
    static void load(const nlohmann::json& j, MinimapKind& out, LoadContext& ctx);
    static Value get(const MinimapKind& v);
    static bool set(const Value& v, MinimapKind& out);
};

// A piece of the level that the minimap draws.
class MinimapShape : public Component {
public:
    static void describe(ClassBuilder<MinimapShape>& c);
    MinimapKind kind = MinimapKind::Building;
};

}  // namespace platform
