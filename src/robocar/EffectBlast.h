#pragma once
#include "platform/core/Behaviour.h"

namespace game {

// A blast effect's trigger volume: an enemy entering it takes 1 damage, traffic is wrecked.
class EffectBlast : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<EffectBlast>&) {}

    void onTriggerEnter(platform::Collider& other) override;
};

}  // namespace game
