#pragma once
#include <vector>

#include "platform/core/Binding.h"
#include "platform/core/Component.h"

namespace platform {

// Where a finger holds a stick: in whole steps of the stick's radius from its middle (y down,
// as on screen), on the rim when the finger is beyond it. The knob has no other places, so a
// recording keeps each exactly in a few bits.
struct StickGrip {
    // To the radius: a step is a pixel or two, and a resting thumb's tremble stays within one.
    static constexpr int steps = 64;
    int x = 0;
    int y = 0;
    bool operator==(const StickGrip&) const = default;
};

// An on-screen stick. It sits on a button, which takes the finger; while the finger holds it,
// the knob follows the finger within the stick's circle, and let go, it springs back to the
// middle. Each axis runs its bindings with the knob's offset from the middle (-1 to 1, right
// and up positive) in place of their argument, whenever that offset changes.
class UIStick : public Component {
public:
    static void describe(ClassBuilder<UIStick>& c);
    // Offsets nearer the middle than this read as the middle, so a resting thumb holds still.
    static constexpr float deadZone = 0.15f;

    // The grip of a finger at X, Y as a share of the stick's radius from its middle.
    static StickGrip gripAt(float x, float y);

    float x() const { return x_; }
    float y() const { return y_; }
    const StickGrip& grip() const { return grip_; }
    void hold(StickGrip grip);
    void centre() { hold({}); }

    void onDisable() override { centre(); }

private:
    void send(const std::vector<Binding>& bindings, float value);
    std::vector<Binding> onHorizontal_;
    std::vector<Binding> onVertical_;
    StickGrip grip_;
    float x_ = 0.0f;
    float y_ = 0.0f;
};

}  // namespace platform
