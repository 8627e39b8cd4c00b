/*
 * Brings the stored driving choices to the controls. Each enable writes the auto-accelerate choice
 * to every linked driver and each disable clears it, while start clicks the tilt button if tilt is
 * the chosen control. Missing settings count as no auto-acceleration and no tilt.
 */
#include "robocar/DrivingPreferences.h"

#include "game/PlayerSettings.h"
#include "platform/core/ClassBuilder.h"
#include "platform/ui/UIButton.h"

namespace game {

void DrivingPreferences::describe(platform::ClassBuilder<DrivingPreferences>& c) {
    c.field("TiltButton", &DrivingPreferences::TiltButton)
        .field("Drivers", &DrivingPreferences::Drivers);
}

void DrivingPreferences::onEnable() {
    const auto* settings = engine().service<PlayerSettings>();
    setAutoAccelerate(settings && settings->autoAccelerate());
}

void DrivingPreferences::onDisable() { setAutoAccelerate(false); }

void DrivingPreferences::setAutoAccelerate(bool on) {
    for (const auto& driver : Drivers)
        if (auto* input = driver.get()) input->autoAccelerate = on;
}

void DrivingPreferences::start() {
    const auto* settings = engine().service<PlayerSettings>();
    if (!settings || settings->controls() != Controls::Tilt) return;
    if (auto* tilt = TiltButton.get())
        if (auto* button = tilt->getComponent<platform::UIButton>()) button->click();
}

}  // namespace game
