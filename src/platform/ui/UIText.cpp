/*
 * Converts text alignments to and from their names and registers the label's fields. One table
 * serves both directions, so a new alignment needs its entry there to be loaded, set and read
 * back.
 */
#include "platform/ui/UIText.h"

#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/core/ClassBuilder.h"

namespace platform {

namespace {
constexpr std::array<std::pair<TextAlign, const char*>, 3> alignNames{
    {{TextAlign::Left, "left"}, {TextAlign::Center, "center"}, {TextAlign::Right, "right"}}};

// The match is exact, capitals included; without one, OUT keeps its value.
bool alignNamed(const std::string& name, TextAlign& out) {
    for (auto& [align, text] : alignNames)
        if (name == text) return out = align, true;
    return false;
}
}  // namespace

void FieldCodec<TextAlign>::load(const nlohmann::json& j, TextAlign& out, LoadContext&) {
    // The type is tested first because get<std::string>() throws on JSON that is not a string.
    if (!j.is_string() || !alignNamed(j.get<std::string>(), out))
        failField("\"left\", \"center\" or \"right\"", j);
}

Value FieldCodec<TextAlign>::get(const TextAlign& v) {
    for (auto& [align, text] : alignNames)
        if (align == v) return std::string(text);
    // Reached only by a value that is not in the table.
    return {};
}

bool FieldCodec<TextAlign>::set(const Value& v, TextAlign& out) {
    const auto* name = v.as<std::string>();
    return name && alignNamed(*name, out);
}

void UIText::describe(ClassBuilder<UIText>& c) {
    c.field("text", &UIText::text)
        .field("fontSize", &UIText::fontSize)
        .field("align", &UIText::align)
        .field("color", &UIText::color);
}

}  // namespace platform
