/*
 * Passes scene events on to the rocket launcher, with press and release as separate calls, and
 * makes the button on its own object usable again. An event that finds no launcher or no button
 * does nothing.
 */
#include "robocar/RoboEventScript.h"

#include "platform/core/ClassBuilder.h"
#include "platform/ui/UIButton.h"

namespace game {

void RoboEventScript::describe(platform::ClassBuilder<RoboEventScript>& c) {
    c.field("MyRocketHandler", &RoboEventScript::MyRocketHandler)
        .op("FireDownRocket", &RoboEventScript::FireDownRocket)
        .op("FireupRocket", &RoboEventScript::FireupRocket)
        .op("ActiveBtn", &RoboEventScript::ActiveBtn);
}

// Rockets fire whether or not the level has ended.
void RoboEventScript::FireDownRocket() {
    if (auto* launcher = MyRocketHandler.get()) launcher->rocketPress();
}

void RoboEventScript::FireupRocket() {
    if (auto* launcher = MyRocketHandler.get()) launcher->rocketRelease();
}

void RoboEventScript::ActiveBtn() {
    if (auto* button = gameObject().getComponent<platform::UIButton>())
        button->setInteractable(true);
}

}  // namespace game
