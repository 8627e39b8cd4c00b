#include "world/DistanceScriptTest.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/core/ClassBuilder.h"

namespace game {

namespace {

// Truncated toward zero, as the bar counts whole units.
int wholeUnitsBetween(const platform::SceneObject& a, const platform::SceneObject& b) {
    const double units = glm::distance(a.position(), b.position());
    return static_cast<int>(std::min(units, static_cast<double>(INT_MAX)));
}

}  // namespace

void DistanceScriptTest::describe(platform::ClassBuilder<DistanceScriptTest>& c) {
    c.field("cube", &DistanceScriptTest::cube)
        .field("cube1", &DistanceScriptTest::cube1)
        .field("distance", &DistanceScriptTest::distance)
        .field("fillbar", &DistanceScriptTest::fillbar);
}

void DistanceScriptTest::start() {
    if (auto* reference = cube1.get())
        distance = static_cast<float>(wholeUnitsBetween(gameObject(), *reference));
}

void DistanceScriptTest::update() {
    auto* target = cube.get();
    auto* bar = fillbar.get();
    if (!target || !bar) return;
    distanceCurrent = wholeUnitsBetween(gameObject(), *target);
    const float fill = (1.0f / distance) * static_cast<float>(distanceCurrent);
    // A start distance under one unit leaves nothing to divide by: the bar shows full.
    bar->setFill(std::isfinite(fill) ? fill : 1.0f);
}

}  // namespace game
