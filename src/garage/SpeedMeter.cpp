#include "garage/SpeedMeter.h"

#include <cmath>
#include <limits>
#include <string>

#include "game/PreferenceKeys.h"
#include "platform/core/ClassBuilder.h"
#include "platform/store/PreferenceStore.h"

namespace game {

namespace {
// A stored speed is any float; only finite values in int range are cut to a whole number.
std::string wholeNumberText(float value) {
    if (!(value < static_cast<float>(std::numeric_limits<int>::max()))) return "0";
    return std::to_string(static_cast<int>(value));
}
}  // namespace

void SpeedMeter::describe(platform::ClassBuilder<SpeedMeter>& c) {
    c.uses<platform::PreferenceStore>();
    c.field("BusSpeed", &SpeedMeter::BusSpeed).field("busSpeedText", &SpeedMeter::busSpeedText);
}

void SpeedMeter::update() {
    BusSpeed = std::fabs(4.0f * store().getFloat(keys::BusSpeed, 0.0f));
    if (busSpeedText) busSpeedText->text = wholeNumberText(BusSpeed);
}

}  // namespace game
