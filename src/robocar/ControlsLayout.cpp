/*
 * Resizes and mirrors on-screen controls to match the player's settings. awake() records the
 * scene's own boxes and font sizes before anything is changed, and layOut() computes from those
 * records each time, so repeated changes do not add up. Without a settings service the scene's
 * layout stays as it is.
 */
#include "robocar/ControlsLayout.h"

#include <algorithm>

#include "game/PlayerSettings.h"
#include "platform/core/ClassBuilder.h"

namespace game {

namespace {

platform::Edges scaled(const platform::Edges& e, float by) {
    return {e.left * by, e.top * by, e.right * by, e.bottom * by};
}

// The same box seen in a mirror standing upright in the middle of the parent.
platform::Edges mirroredAnchors(const platform::Edges& a) {
    // The sides swap as well as flip: 0.75 to 1 becomes 0 to 0.25, which keeps left below right.
    return {1.0f - a.right, a.top, 1.0f - a.left, a.bottom};
}
platform::Edges mirroredOffsets(const platform::Edges& o) {
    // Offsets are distances from the anchors, so they only change sign and swap: -120 to -20
    // becomes 20 to 120.
    return {-o.right, o.top, -o.left, o.bottom};
}

}  // namespace

void ControlsLayout::describe(platform::ClassBuilder<ControlsLayout>& c) {
    c.field("Controls", &ControlsLayout::Controls);
}

void ControlsLayout::remember(const platform::SceneObject& object, bool listed) {
    if (auto* rect = object.getComponent<platform::UIRect>())
        placed_.push_back({rect, rect->anchors, rect->offsets, listed});
    if (auto* text = object.getComponent<platform::UIText>())
        texts_.push_back({text, text->fontSize});
    // Children are recorded as unlisted: they resize with the control, but mirroring them too
    // would reverse their order inside it.
    for (const auto* child : object.children()) remember(*child, false);
}

void ControlsLayout::awake() {
    for (const auto& control : Controls)
        if (const auto* object = control.get()) remember(*object, true);
    if (const auto* settings = engine().service<PlayerSettings>())
        layOut(settings->buttonSize(), settings->leftHanded());
}

void ControlsLayout::update() {
    const auto* settings = engine().service<PlayerSettings>();
    if (settings && (settings->buttonSize() != size_ || settings->leftHanded() != leftHanded_))
        layOut(settings->buttonSize(), settings->leftHanded());
}

void ControlsLayout::layOut(float size, bool leftHanded) {
    size_ = size;
    leftHanded_ = leftHanded;
    for (const Placed& p : placed_) {
        auto* rect = p.rect.get();
        // A recorded rectangle may have died since awake().
        if (!rect) continue;
        const bool mirror = leftHanded && p.mirrors;
        rect->anchors = mirror ? mirroredAnchors(p.anchors) : p.anchors;
        const platform::Edges offsets = scaled(p.offsets, size);
        rect->offsets = mirror ? mirroredOffsets(offsets) : offsets;
    }
    for (const Sized& s : texts_)
        if (auto* text = s.text.get())
            text->fontSize = std::max(s.fontSize * size, std::min(s.fontSize, smallestTextSize));
}

}  // namespace game
