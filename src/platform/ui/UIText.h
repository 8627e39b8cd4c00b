#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"

namespace platform {

enum class TextAlign { Left, Center, Right };

// Scene data writes an alignment as "left", "center" or "right".
template <>
struct FieldCodec<TextAlign> {
    static std::string typeName() { return "align"; }
    static void load(const nlohmann::json& j, TextAlign& out, LoadContext& ctx);
    static Value get(const TextAlign& v);
    static bool set(const Value& v, TextAlign& out);
};

// A text label, drawn within its object's rectangle: wrapped at spaces to the rectangle's
// width, centred vertically, aligned horizontally as the data says.
class UIText : public Component {
public:
    static void describe(ClassBuilder<UIText>& c);
    std::string text;
    float fontSize = 32.0f;  // reference pixels from the font's highest ascent to its lowest descent
    TextAlign align = TextAlign::Center;
    Vec3 color{1.0f};
};

}  // namespace platform
