#pragma once
#include <string>

#include "level/SceneManagerG.h"
#include "platform/audio/ClipName.h"
#include "platform/core/Behaviour.h"
#include "platform/render/ParticleEffect.h"

namespace game {

// The shooting part of an enemy gunner or of an allied soldier. A gunner turns toward the
// player's active body within its radius and fires, at most once a second, only when the
// ray from its muzzle meets the player; a soldier fires when its ray meets an enemy. Both
// stop for good once the level has ended.
class gunHandlerScriptEnemys : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<gunHandlerScriptEnemys>& c);

    static constexpr float rayLength = 20.0f;
    static constexpr double fireInterval = 1.0;
    static constexpr float shotForce = 2800.0f;

    bool LookAt = true;
    bool LookAtLimit = true;
    platform::ClipName fire;
    int radiusYouWant = 50;
    std::string bullet;
    platform::ObjectRef BulletPosition;
    platform::Ref<platform::ParticleEffect> muzzleFlash;
    float nextimeFire = 0.0f;
    platform::Ref<SceneManagerG> MyControl;
    platform::ObjectRef SoldierTarget;
    bool Soldier = false;

    void start() override;
    void update() override;

    void FireButtonClickDown();
    void Shoot();
    platform::SceneObject* FindClosestEnemy(const std::string& TagFind) const;

private:
    void soldierStep();
    void gunnerStep(platform::SceneObject& activeCar);
    void aimAt(const platform::Vec3& aimPoint);
    // Fires when the muzzle's ray first meets an object of tag TAG.
    void fireIfRayMeets(const std::string& tag);
};

}  // namespace game
