/*
 * Forwards a scene event to the gameOver of the CompleteFailScript it finds, and does nothing
 * without one.
 */
#include "level/GameOverScript.h"

#include "level/CompleteFailScript.h"
#include "platform/core/ClassBuilder.h"

namespace game {

void GameOverScript::describe(platform::ClassBuilder<GameOverScript>& c) {
    c.op("EventCall", &GameOverScript::EventCall);
}

void GameOverScript::EventCall() {
    if (auto* script = findComponent<CompleteFailScript>()) script->gameOver();
}

}  // namespace game
