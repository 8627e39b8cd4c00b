/*
 * Swaps two control objects to match the player's settings. Since show() runs every frame, it
 * calls setActive only where an object's own state differs from the wanted one.
 */
#include "robocar/StickOrButtons.h"

#include "platform/core/ClassBuilder.h"
#include "game/PlayerSettings.h"
#include "platform/core/SceneObject.h"

namespace game {

void StickOrButtons::describe(platform::ClassBuilder<StickOrButtons>& c) {
    c.field("Buttons", &StickOrButtons::Buttons).field("Stick", &StickOrButtons::Stick);
}

void StickOrButtons::show() {
    const auto* settings = engine().service<PlayerSettings>();
    // Without a settings service the buttons are shown.
    const bool stick = settings && settings->controls() == Controls::Stick;
    auto* buttons = Buttons.get();
    auto* knob = Stick.get();
    if (buttons && buttons->activeSelf() == stick) buttons->setActive(!stick);
    if (knob && knob->activeSelf() != stick) knob->setActive(stick);
}

}  // namespace game
