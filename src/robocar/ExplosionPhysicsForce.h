#pragma once
#include "platform/core/Behaviour.h"

namespace game {

// On an explosion effect: one frame after it starts up it pushes every body within reach
// away and, by their layers, damages enemies, blasts the player and wrecks traffic. A
// missile's explosion reaches half as far and never blasts the player.
class ExplosionPhysicsForce : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<ExplosionPhysicsForce>& c);

    float explosionForce = 4.0f;
    bool Missile = false;

    void start() override;

private:
    platform::Sequence push();
    float effectMultiplier() const;
    void hit(platform::SceneObject& struck);

    float r = 0.0f;
};

}  // namespace game
