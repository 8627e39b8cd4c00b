#pragma once
#include <optional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace platform {
struct RaycastHit;
}

namespace game {

// A shot: flies (a missile homes), tests the stretch it covered each physics step with a ray
// and applies the hit rules by the struck layer, the shot's owner tag and its kind flags.
// Every such hit leaves an impact on what was struck and ends the shot with its explosion.
class ExplodingProjectile : public platform::Behaviour {
public:
    static constexpr float lifetime = 5.0f;
    static void describe(platform::ClassBuilder<ExplodingProjectile>& c);

    bool isRobo = false;
    bool isBird = false;
    bool isTank = false;
    bool isSoldier = false;
    std::string impactPrefab;
    std::string explosionPrefab;
    platform::Ref<platform::RigidBody> thisRigidbody;
    platform::ObjectRef particleKillGroup;
    platform::Ref<platform::Collider> thisCollider;
    bool LookRotation = true;
    bool Missile = false;
    platform::ObjectRef missileTarget;
    platform::ObjectRef missile2ndTargt;
    platform::ObjectRef missileTrafficTarget;
    float projectileSpeed = 0.0f;
    float projectileSpeedMultiplier = 0.0f;
    bool ignorePrevRotation = false;
    bool explodeOnTimer = false;
    float explosionTimer = 0.0f;

    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onCollisionEnter(const platform::Collision& collision) override;

    void Explode();
    platform::SceneObject* FindClosestEnemy(const std::string& tag) const;

private:
    void steerMissile();
    void steerToward(const platform::SceneObject& target);
    void faceVelocity();
    void sweepFrom(const platform::Vec3& from);
    std::optional<platform::RaycastHit> firstHitFrom(const platform::Vec3& from) const;
    void applyHitRules(platform::SceneObject& struck);
    void leaveImpact(const platform::Vec3& point, const platform::Quat& rotation,
                     platform::SceneObject* struck);
    void stopMissile();
    bool ended() const;

    float timer = 0.0f;
    platform::Vec3 previousPosition{0.0f};
};

}  // namespace game
