#pragma once
#include <vector>

#include "platform/core/Binding.h"
#include "platform/core/Component.h"

namespace platform {

// An on-screen stick. It sits on a button, which takes the finger; while the finger holds it,
// the knob follows the finger within the stick's circle, and let go, it springs back to the
// middle. Each axis runs its bindings with the knob's offset from the middle (-1 to 1, right
// and up positive) in place of their argument, whenever that offset changes.
class UIStick : public Component {
public:
    static void describe(ClassBuilder<UIStick>& c);
    // Offsets nearer the middle than this read as the middle, so a resting thumb holds still.
    static constexpr float deadZone = 0.15f;

    float x() const { return x_; }
    float y() const { return y_; }
    // The finger at X, Y as a share of the stick's radius from its middle (y down, as on
    // screen); beyond the rim the knob stays on it.
    void follow(float x, float y);
    void centre() { follow(0.0f, 0.0f); }

    void onDisable() override { centre(); }

private:
    void send(const std::vector<Binding>& bindings, float value);
    std::vector<Binding> onHorizontal_;
    std::vector<Binding> onVertical_;
    float x_ = 0.0f;
    float y_ = 0.0f;
};

}  // namespace platform
