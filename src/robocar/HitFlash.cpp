/*
 * Compares each health bar's fill with the value kept from the frame before and restarts the fade
 * when one has dropped; start takes the first reading.
 */
#include "robocar/HitFlash.h"

#include <algorithm>

#include "platform/core/ClassBuilder.h"

namespace game {

void HitFlash::describe(platform::ClassBuilder<HitFlash>& c) {
    c.field("HealthBars", &HitFlash::HealthBars);
}

void HitFlash::remember() {
    seen_.clear();
    for (const auto& bar : HealthBars) seen_.push_back(bar.get() ? bar.get()->fill() : 0.0f);
}

void HitFlash::start() {
    remember();
    if (auto* image = gameObject().getComponent<platform::UIImage>()) image->setEnabled(false);
}

void HitFlash::update() {
    // Copied first, because remember overwrites the old readings.
    const std::vector<float> before = seen_;
    remember();
    for (std::size_t i = 0; i < seen_.size() && i < before.size(); ++i)
        if (seen_[i] < before[i]) left_ = flashSeconds;
    auto* image = gameObject().getComponent<platform::UIImage>();
    if (!image) return;
    left_ = std::max(left_ - engine().deltaTime(), 0.0f);
    image->setEnabled(left_ > 0.0f);
    // Fades evenly: with 0.25 of the 0.5 seconds left, alpha is 0.5.
    image->alpha = left_ / flashSeconds;
}

}  // namespace game
