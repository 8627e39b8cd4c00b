#pragma once
#include "game/ContactObject.h"
#include "game/Layers.h"
#include "level/SceneManagerG.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"

namespace game {

// Small rules that the level's triggers and the car's collision health share.

inline bool isPlayerBody(const platform::Collider& other) {
    return contactObject(other)->tag() == tags::Player;
}

// The level being played, as the level root read it; the stored progress without one (the
// caller's class uses the preference store).
int levelInPlay(const platform::Engine& engine, const SceneManagerG* manager);

}  // namespace game
