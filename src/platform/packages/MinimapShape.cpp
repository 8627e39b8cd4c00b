/*
 * Translates minimap kinds to names and back, with load, get and set all relying on one table of
 * names.
 */
#include "platform/packages/MinimapShape.h"

#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/core/ClassBuilder.h"

namespace platform {

namespace {

// Indexed by the enum's value, so the order must match MinimapKind: a kind added or moved there
// needs the same change here.
constexpr std::array<const char*, 5> names{"road", "building", "edge", "checkpoint", "finish"};

std::optional<MinimapKind> kindNamed(const std::string& name) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (name == names[i]) return static_cast<MinimapKind>(i);
    return std::nullopt;
}

}  // namespace

void MinimapShape::describe(ClassBuilder<MinimapShape>& c) { c.field("kind", &MinimapShape::kind); }

void FieldCodec<MinimapKind>::load(const nlohmann::json& j, MinimapKind& out, LoadContext&) {
    const auto kind = j.is_string() ? kindNamed(j.get<std::string>()) : std::nullopt;
    // A value that is not a string and a name not in the table are refused alike.
    if (!kind) failField("road, building, edge, checkpoint or finish", j);
    out = *kind;
}

Value FieldCodec<MinimapKind>::get(const MinimapKind& v) {
    return std::string(names[static_cast<std::size_t>(v)]);
}

// A bad value is reported by returning false, and OUT then keeps its old kind.
bool FieldCodec<MinimapKind>::set(const Value& v, MinimapKind& out) {
    const auto* text = v.as<std::string>();
    const auto kind = text ? kindNamed(*text) : std::nullopt;
    if (kind) out = *kind;
    return kind.has_value();
}

}  // namespace platform
