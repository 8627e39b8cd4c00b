#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

namespace game {

// Lays the thumb controls out as the player's settings say. Each listed control (a button,
// or a group of buttons that moves as one) grows or shrinks with the button size about the
// screen point it is anchored to, with all it holds, so controls sharing a corner keep their
// gaps; its text grows and shrinks with it, never below what a phone reads. For a left-handed
// player each control moves to its mirrored place, left and right swapped, while the buttons
// inside a group keep their order (the left steering button stays on the left). Laid out at
// creation and again whenever the settings change; the hit test and the drawing follow.
class ControlsLayout : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<ControlsLayout>& c);
    static constexpr float smallestTextSize = 24.0f;  // reference pixels

    std::vector<platform::ObjectRef> Controls;

    void awake() override;
    void update() override;

private:
    struct Placed {
        platform::Ref<platform::UIRect> rect;
        platform::Edges anchors, offsets;  // as the scene has them
        bool mirrors;                      // a listed control, not a piece inside one
    };
    struct Sized {
        platform::Ref<platform::UIText> text;
        float fontSize;
    };
    void remember(const platform::SceneObject& object, bool listed);
    void layOut(float size, bool leftHanded);

    std::vector<Placed> placed_;
    std::vector<Sized> texts_;
    float size_ = 1.0f;
    bool leftHanded_ = false;
};

}  // namespace game
