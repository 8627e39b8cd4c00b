/*
 * Puts a short-lived copy of the pieces where a wreck stands; removing the wreck itself is left to
 * the caller.
 */
#include "world/Debris.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace game {

void leaveDebris(const platform::SceneObject& wreck, const std::string& pieces) {
    auto& engine = wreck.engine();
    if (auto* copy = engine.instantiate(pieces, wreck.position(), wreck.rotation()))
        engine.remove(*copy, debrisLifeSeconds);
}

}  // namespace game
