#pragma once
#include <string>

#include "level/GameplayScript.h"
#include "level/SceneManagerG.h"
#include "platform/core/Behaviour.h"
#include "platform/ui/UIImage.h"

namespace game {

// A player body's health against weapons: each hit takes `damage` off, an explosion kills at
// once. At death the level ends, the body leaves debris, disappears, and the level fails.
class TargetScriptPlayer : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<TargetScriptPlayer>& c);

    platform::ObjectRef Blood;
    float damage = 0.1f;
    float health = 1.0f;
    platform::Ref<platform::UIImage> healthBar;
    std::string pieces;
    platform::Ref<GameplayScript> MyGameplay;

    void start() override;

    void Damage();
    void Blast();
    // A watched revive video: a dead body comes back whole, with the health it began with.
    void Revive();
    bool isDead() const { return dead; }

private:
    void showHealth();
    void wreckVehicle();
    void setFollowCamera(bool following);
    void die();
    bool unharmable() const;

    platform::Ref<SceneManagerG> MyManager;
    bool dead = false;
    float startHealth = 1.0f;
};

}  // namespace game
