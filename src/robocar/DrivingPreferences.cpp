#include "robocar/DrivingPreferences.h"

#include "game/PlayerSettings.h"
#include "platform/ui/UIButton.h"

namespace game {

void DrivingPreferences::describe(platform::ClassBuilder<DrivingPreferences>& c) {
    c.field("TiltButton", &DrivingPreferences::TiltButton);
}

void DrivingPreferences::start() {
    const auto* settings = engine().service<PlayerSettings>();
    if (!settings || settings->controls() != Controls::Tilt) return;
    if (auto* tilt = TiltButton.get())
        if (auto* button = tilt->getComponent<platform::UIButton>()) button->click();
}

}  // namespace game
