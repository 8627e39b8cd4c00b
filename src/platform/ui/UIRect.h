#pragma once
#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"

namespace platform {

// Four edges of a box, in the order scene data writes them: left, top, right, bottom.
struct Edges {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

template <>
struct FieldCodec<Edges> {
    static std::string typeName() { return "edges"; }
    static void load(const nlohmann::json& j, Edges& out, LoadContext& ctx);
    static Value get(const Edges& v) { return Value::List{v.left, v.top, v.right, v.bottom}; }
    static bool set(const Value& v, Edges& out);
};

// Where a UI object sits on screen. Anchors are fractions of the parent's rectangle
// (0 0 is its top-left corner, 1 1 its bottom-right); offsets are reference pixels added
// to the anchored edges, so an anchor point with offsets -50 -20 50 20 is a 100 x 40 box
// centred on it. Reference pixels are those of a 1280 x 720 screen; see UILayout for other
// sizes and aspects.
class UIRect : public Component {
public:
    static void describe(ClassBuilder<UIRect>& c);
    Edges anchors{0.0f, 0.0f, 1.0f, 1.0f};
    Edges offsets;
    // Shown instead of its sibling alternatives, never beside them (the car's and the
    // robot's controls, the menu's panels): their buttons may share a place.
    bool alternative = false;
    // A thumb control: it and all it holds keep their size to the screen's short side, as a
    // thumb does, where the rest of the UI shrinks to fit the width of a squarer screen.
    bool thumb = false;
};

}  // namespace platform
