#pragma once
#include <algorithm>
#include <string>

#include "platform/core/ClassBuilder.h"
#include "platform/core/Component.h"

namespace platform {

// An image; its enabled flag is the component's. Health bars set the fill directly.
class UIImage : public Component {
public:
    static void describe(ClassBuilder<UIImage>& c) {
        c.field("sprite", &UIImage::sprite).field("fill", &UIImage::fill_);
    }
    std::string sprite;
    float fill() const { return std::clamp(fill_, 0.0f, 1.0f); }
    void setFill(float amount) { fill_ = std::clamp(amount, 0.0f, 1.0f); }

private:
    float fill_ = 1.0f;
};

}  // namespace platform
