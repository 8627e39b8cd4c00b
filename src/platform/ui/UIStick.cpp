#include "platform/ui/UIStick.h"

#include <cmath>

#include "platform/core/ClassBuilder.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

// The dead zone taken out, so the knob's travel past it still spans 0 to 1.
float live(float value, float length) {
    if (length <= UIStick::deadZone) return 0.0f;
    return value / length * (length - UIStick::deadZone) / (1.0f - UIStick::deadZone);
}

}  // namespace

void UIStick::describe(ClassBuilder<UIStick>& c) {
    c.field("onHorizontal", &UIStick::onHorizontal_).field("onVertical", &UIStick::onVertical_);
}

StickGrip UIStick::gripAt(float x, float y) {
    const float length = std::hypot(x, y);
    if (!std::isfinite(length)) return {};
    const float scale = (length > 1.0f ? 1.0f / length : 1.0f) * StickGrip::steps;
    return {static_cast<int>(std::lround(x * scale)), static_cast<int>(std::lround(y * scale))};
}

void UIStick::hold(StickGrip grip) {
    grip_ = grip;
    float x = static_cast<float>(grip.x) / StickGrip::steps;
    float y = static_cast<float>(grip.y) / StickGrip::steps;
    float length = std::hypot(x, y);
    // Rounding (or a grip from elsewhere) may put it a little past the rim.
    if (length > 1.0f) {
        x /= length;
        y /= length;
        length = 1.0f;
    }
    const float newX = live(x, length), newY = live(-y, length);
    if (newX != x_) send(onHorizontal_, x_ = newX);
    if (newY != y_) send(onVertical_, y_ = newY);
}

void UIStick::send(const std::vector<Binding>& bindings, float value) {
    for (const Binding& b : bindings) {
        SceneObject* target = b.target.get();
        if (b.target.id() && !target) continue;  // the target has died
        const std::string problem =
            callOperation(engine(), target, b.className, b.operation, Value(value));
        if (!problem.empty()) logLine("stick binding not run: " + problem);
    }
}

}  // namespace platform
