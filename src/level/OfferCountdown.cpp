/*
 * Counts an offer's seconds down by the frame time and shows the rest as text and as a bar,
 * starting afresh with each onEnable.
 */
#include "level/OfferCountdown.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/ClassBuilder.h"

namespace game {

void OfferCountdown::describe(platform::ClassBuilder<OfferCountdown>& c) {
    c.field("seconds", &OfferCountdown::seconds)
        .field("Text", &OfferCountdown::Text)
        .field("Bar", &OfferCountdown::Bar);
}

void OfferCountdown::onEnable() {
    left_ = seconds;
    show();
}

void OfferCountdown::update() {
    left_ = std::max(left_ - engine().deltaTime(), 0.0f);
    show();
}

void OfferCountdown::show() {
    // Whole seconds, rounded up: "1 s" shows until the offer ends.
    if (auto* text = Text.get())
        text->text = std::to_string(static_cast<int>(std::ceil(left_))) + " s";
    // With 10 seconds set and 4 left the bar stands at 0.4; a length of 0 gives an empty bar
    // instead of a division by zero.
    if (auto* bar = Bar.get()) bar->setFill(seconds > 0.0f ? left_ / seconds : 0.0f);
}

}  // namespace game
