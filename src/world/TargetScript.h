#pragma once
#include <string>

#include "level/GameplayScript.h"
#include "platform/core/Behaviour.h"
#include "platform/ui/UIImage.h"

namespace game {

// An enemy's health: hits take it down, the bar shows it, and at zero the enemy turns into
// debris and its kill goes to the mission controller, once.
class TargetScript : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<TargetScript>& c);

    float damage = 0.0f;
    float health = 100.0f;
    platform::Ref<platform::UIImage> healthBar;
    std::string pieces;
    platform::Ref<GameplayScript> MyGameplay;

    void start() override;

    void Damage(float value);
    void DamagAag();
    void Damageaa();

private:
    // True when the hit killed the enemy.
    bool hit(float amount);
    void reportKill();

    bool killReported = false;
};

}  // namespace game
