#include "world/TargetScript.h"

#include "level/LevelLookup.h"
#include "platform/core/ClassBuilder.h"
#include "platform/packages/MinimapMarker.h"
#include "world/Debris.h"

namespace game {

namespace {
constexpr double delayedHitSeconds = 0.5;
}

void TargetScript::describe(platform::ClassBuilder<TargetScript>& c) {
    c.field("damage", &TargetScript::damage)
        .field("health", &TargetScript::health)
        .field("healthBar", &TargetScript::healthBar)
        .field("pieces", &TargetScript::pieces)
        .field("MyGameplay", &TargetScript::MyGameplay)
        .op("Damage", &TargetScript::Damage)
        .op("DamagAag", &TargetScript::DamagAag)
        .op("Damageaa", &TargetScript::Damageaa);
}

void TargetScript::start() { MyGameplay = findComponent<GameplayScript>(); }

void TargetScript::Damage(float value) {
    if (hit(value)) log("HERE we are");
}

void TargetScript::DamagAag() { invoke(&TargetScript::Damageaa, delayedHitSeconds); }

void TargetScript::Damageaa() { hit(damage); }

bool TargetScript::hit(float amount) {
    health -= amount;
    // The bar shows the health itself; the image keeps it within 0..1.
    if (auto* bar = healthBar.get()) bar->setFill(health);
    if (health > 0.0f) return false;
    reportKill();
    leaveDebris(gameObject(), pieces);
    engine().remove(gameObject());
    return true;
}

void TargetScript::reportKill() {
    auto* marker = gameObject().getComponent<platform::MinimapMarker>();
    const bool counts = marker && marker->markerActive && !killReported;
    if (marker) marker->markerActive = false;
    if (!counts) return;
    // Hits that land before the removal takes effect must not count the enemy again,
    // whatever the minimap does with the marker meanwhile.
    killReported = true;
    GameplayScript* gameplay = MyGameplay ? MyGameplay.get() : missionController(engine());
    if (gameplay) gameplay->countchkpoint();
}

}  // namespace game
