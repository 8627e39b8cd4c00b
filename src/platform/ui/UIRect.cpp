/*
 * Reads the four edges of a box from scene JSON or from a runtime value, and registers the fields
 * of UIRect. Both readers insist on exactly four numbers; load() reports a mismatch through
 * failField, set() by returning false.
 */
#include "platform/ui/UIRect.h"

#include <nlohmann/json.hpp>

#include "platform/core/ClassBuilder.h"

namespace platform {

void FieldCodec<Edges>::load(const nlohmann::json& j, Edges& out, LoadContext&) {
    if (!j.is_array() || j.size() != 4) failField("four numbers: left top right bottom", j);
    for (const auto& number : j)
        if (!number.is_number()) failField("a number", number);
    out = Edges{j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
}

bool FieldCodec<Edges>::set(const Value& v, Edges& out) {
    const auto* list = v.as<Value::List>();
    if (!list || list->size() != 4) return false;
    // Collected aside, so a bad third entry leaves the old edges whole instead of half replaced.
    float edges[4];
    for (std::size_t i = 0; i < 4; ++i)
        if (!(*list)[i].toFloat(edges[i])) return false;
    out = Edges{edges[0], edges[1], edges[2], edges[3]};
    return true;
}

void UIRect::describe(ClassBuilder<UIRect>& c) {
    c.field("anchors", &UIRect::anchors)
        .field("offsets", &UIRect::offsets)
        .field("alternative", &UIRect::alternative)
        .field("thumb", &UIRect::thumb);
}

}  // namespace platform
