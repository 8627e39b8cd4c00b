#pragma once
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

// An image; its enabled flag is the component's. Health bars set the fill directly.
class UIImage : public Component {
public:
    static void describe(ClassBuilder<UIImage>& c);
    std::string sprite;
    Vec3 color{1.0f};  // tints the sprite
    float alpha = 1.0f;
    float fill() const { return clampedFill(fill_); }
    void setFill(float amount) { fill_ = clampedFill(amount); }

private:
    // A bar computed as 0/0 (nothing left of nothing) draws empty rather than undefined.
    static float clampedFill(float amount) {
        return std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
    }
    float fill_ = 1.0f;
};

}  // namespace platform
