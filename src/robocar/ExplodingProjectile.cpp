/*
 * Flies a shot and decides what it hits. Each physics step steers a missile, turns the shot along
 * its velocity, then casts a ray over the stretch covered since the step before; the first foreign
 * object met gets the hit rules, an impact and the explosion. Physical contact is a second route,
 * which leaves an impact but deals no damage. Once removal is under way, ended() keeps the
 * callbacks from acting again.
 */
#include "robocar/ExplodingProjectile.h"

#include <limits>

#include "game/Layers.h"
#include "platform/core/ClassBuilder.h"
#include "platform/physics/PhysicsWorld.h"
#include "game/ContactObject.h"
#include "robocar/TargetScriptPlayer.h"
#include "world/TargetScript.h"
#include "world/TrafficHandlerScript.h"

namespace game {

namespace {

constexpr float missileTargetReach = 30.0f;
constexpr float trafficTargetReach = 40.0f;
constexpr float faceVelocityAfter = 0.05f;
constexpr double stoppedMissileLingers = 5.0;
const platform::Vec3 forwardAxis{0.0f, 0.0f, 1.0f};

float stepSeconds() { return static_cast<float>(platform::Engine::fixedStepSeconds); }

bool isWithin(const platform::SceneObject* target, const platform::Vec3& from, float reach) {
    return target && glm::distance(target->position(), from) < reach;
}

// Climbs the parents from the part itself, so the shot's own object and its children all count as
// the shot.
bool belongsTo(const platform::SceneObject& part, const platform::SceneObject& whole) {
    for (const auto* o = &part; o; o = o->parent())
        if (o == &whole) return true;
    return false;
}

}  // namespace

void ExplodingProjectile::describe(platform::ClassBuilder<ExplodingProjectile>& c) {
    c.field("isRobo", &ExplodingProjectile::isRobo)
        .field("isBird", &ExplodingProjectile::isBird)
        .field("isTank", &ExplodingProjectile::isTank)
        .field("isSoldier", &ExplodingProjectile::isSoldier)
        .field("impactPrefab", &ExplodingProjectile::impactPrefab)
        .field("explosionPrefab", &ExplodingProjectile::explosionPrefab)
        .field("thisRigidbody", &ExplodingProjectile::thisRigidbody)
        .field("particleKillGroup", &ExplodingProjectile::particleKillGroup)
        .field("thisCollider", &ExplodingProjectile::thisCollider)
        .field("LookRotation", &ExplodingProjectile::LookRotation)
        .field("Missile", &ExplodingProjectile::Missile)
        .field("missileTarget", &ExplodingProjectile::missileTarget)
        .field("missile2ndTargt", &ExplodingProjectile::missile2ndTargt)
        .field("missileTrafficTarget", &ExplodingProjectile::missileTrafficTarget)
        .field("projectileSpeed", &ExplodingProjectile::projectileSpeed)
        .field("projectileSpeedMultiplier", &ExplodingProjectile::projectileSpeedMultiplier)
        .field("ignorePrevRotation", &ExplodingProjectile::ignorePrevRotation)
        .field("explodeOnTimer", &ExplodingProjectile::explodeOnTimer)
        .field("explosionTimer", &ExplodingProjectile::explosionTimer)
        .op("Explode", &ExplodingProjectile::Explode);
}

void ExplodingProjectile::start() {
    thisRigidbody = gameObject().getComponent<platform::RigidBody>();
    // Targets are chosen once, at launch.
    if (Missile) {
        missile2ndTargt = FindClosestEnemy(tags::LookAt);
        missileTrafficTarget = FindClosestEnemy(tags::Traffic);
        // Replaced only when something is found, so a target set beforehand survives a search
        // without result; the two fields above are overwritten either way.
        if (auto* target = FindClosestEnemy(tags::Missile)) missileTarget = target;
    }
    thisCollider = gameObject().getComponent<platform::Collider>();
    // The first ray starts here. Without this line it would run from the origin, the field's
    // default, and strike things the shot never passed.
    previousPosition = gameObject().position();
    // A shot that meets nothing goes this way, without the explosion that Explode makes.
    engine().remove(gameObject(), lifetime);
}

// A shot whose removal is under way has ended: it neither flies, hits nor explodes again.
bool ExplodingProjectile::ended() const { return gameObject().isRemovalPending(); }

void ExplodingProjectile::update() {
    if (ended()) return;
    // Serves two uses: the fuse below and, in fixedUpdate, the short delay before the shot turns
    // along its velocity.
    timer += deltaTime();
    if (explodeOnTimer && timer >= explosionTimer) Explode();
}

void ExplodingProjectile::Explode() {
    if (!explosionPrefab.empty())
        engine().instantiate(explosionPrefab, gameObject().position(),
                             platform::identityRotation());
    engine().remove(gameObject());
}

// Sets no limit of its own: starting from infinity, even a candidate 200 units away is returned,
// and the reach is tested in steerMissile. Of equally near candidates the first visited wins; none
// at all gives null.
platform::SceneObject* ExplodingProjectile::FindClosestEnemy(const std::string& tag) const {
    platform::SceneObject* closest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    const platform::Vec3 from = gameObject().position();
    engine().forEachWithTag(tag, [&](platform::SceneObject& candidate) {
        const float distance = glm::distance(candidate.position(), from);
        if (distance < best) {
            best = distance;
            closest = &candidate;
        }
    });
    return closest;
}

void ExplodingProjectile::fixedUpdate() {
    if (ended()) return;
    if (Missile) steerMissile();
    if (LookRotation && timer >= faceVelocityAfter) faceVelocity();
    // Comes after steering, so the ray also covers the shift made by steerToward. The position is
    // stored only afterwards, which joins each ray to the next without a gap.
    sweepFrom(previousPosition);
    previousPosition = gameObject().position();
}

// Near its own target a missile goes for it; else for traffic close by, else for its
// fallback point; with none of them it flies straight on.
void ExplodingProjectile::steerMissile() {
    const platform::Vec3 position = gameObject().position();
    // Compounds with each physics step: a speed of 10 with a multiplier of 0.1 becomes 11, then
    // 12.1. A multiplier of 0 keeps it constant.
    projectileSpeed += projectileSpeed * projectileSpeedMultiplier;
    // Distances are measured anew each step, so the missile can switch between its targets in
    // flight. The fallback has no reach limit.
    if (const auto* target = missileTarget.get(); isWithin(target, position, missileTargetReach))
        steerToward(*target);
    else if (const auto* traffic = missileTrafficTarget.get();
             isWithin(traffic, position, trafficTargetReach))
        steerToward(*traffic);
    else if (const auto* fallback = missile2ndTargt.get())
        steerToward(*fallback);
    if (auto* body = thisRigidbody.get())
        body->addForce(gameObject().forward() * projectileSpeed, platform::ForceMode::Force);
}

void ExplodingProjectile::steerToward(const platform::SceneObject& target) {
    const platform::Vec3 goal = target.position();
    gameObject().setPosition(platform::moveTowards(gameObject().position(), goal, stepSeconds()));
    // Aims from the position after the move; when no facing can be worked out, the old rotation
    // stays.
    if (auto facing = platform::lookRotation(goal - gameObject().position()))
        gameObject().setRotation(*facing);
}

void ExplodingProjectile::faceVelocity() {
    const auto* body = thisRigidbody.get();
    if (!body) return;
    if (auto facing = platform::lookRotation(body->velocity())) gameObject().setRotation(*facing);
}

// The first thing along the stretch covered since FROM, not counting the shot itself.
std::optional<platform::RaycastHit> ExplodingProjectile::firstHitFrom(
    const platform::Vec3& from) const {
    auto* world = engine().service<platform::PhysicsWorld>();
    const platform::Vec3 travelled = gameObject().position() - from;
    const float distance = glm::length(travelled);
    // Written as a negation so that a NaN distance is refused along with zero.
    if (!world || !(distance > 0.0f)) return std::nullopt;
    // A step that ends exactly on a face would miss it (the next ray starts on the surface),
    // so each stretch reaches a hair beyond where the shot now is.
    constexpr float reachBeyond = 0.01f;
    // Takes every hit along the ray, not just one, because the ray may meet the shot's own
    // colliders before anything else.
    for (auto& hit : world->raycastAll(from, travelled, distance + reachBeyond))
        if (hit.object && !belongsTo(*hit.object, gameObject())) return hit;
    return std::nullopt;
}

void ExplodingProjectile::sweepFrom(const platform::Vec3& from) {
    // Soldier shots are not swept and so never reach the hit rules; contact, the timer or their
    // lifetime is left to end them.
    if (isSoldier) return;
    const auto hit = firstHitFrom(from);
    if (!hit) return;
    applyHitRules(*hit->object);
    // Explode places the explosion at the shot's position, so the shot is first drawn back from
    // where it flew to the point of the hit.
    gameObject().setPosition(hit->point);
    leaveImpact(hit->point, platform::rotationBetween(forwardAxis, hit->normal), hit->object);
    if (Missile) stopMissile();
    Explode();
}

void ExplodingProjectile::applyHitRules(platform::SceneObject& struck) {
    const bool playerShot = gameObject().tag() == tags::BigRobo;
    // The first matching flag sets the damage: 0.1 for isRobo, even if isBird is also set, 0.25
    // for isBird alone, otherwise 1.
    if (struck.layer() == layers::Enemy && playerShot)
        if (auto* enemy = struck.getComponent<TargetScript>())
            enemy->Damage(isRobo ? 0.1f : isBird ? 0.25f : 1.0f);
    if (struck.layer() == layers::Player && !isBird && !isRobo && !isTank && !playerShot)
        if (auto* player = struck.getComponent<TargetScriptPlayer>()) player->Damage();
    // Unlike the two rules above, this one asks neither for the shot's tag nor for its kind.
    if (struck.layer() == layers::Traffic)
        if (auto* traffic = struck.getComponent<TrafficHandlerScript>()) traffic->TrafficDestroy();
}

void ExplodingProjectile::leaveImpact(const platform::Vec3& point, const platform::Quat& rotation,
                                      platform::SceneObject* struck) {
    if (impactPrefab.empty()) return;
    // As a child of the struck object, the impact moves along with it.
    if (auto* impact = engine().instantiate(impactPrefab, point, rotation); impact && struck)
        impact->setParent(struck);
}

// Shared by both routes. After a swept hit Explode follows and asks for removal at once, so the
// lingering time matters for physical contact.
void ExplodingProjectile::stopMissile() {
    platform::setActive(particleKillGroup, false);
    if (auto* body = thisRigidbody.get()) body->setVelocity(platform::Vec3(0.0f));
    engine().remove(gameObject(), stoppedMissileLingers);
}

// Physical contact: an impact only, no hit rules.
void ExplodingProjectile::onCollisionEnter(const platform::Collision& collision) {
    platform::SceneObject* struck = contactObject(collision);
    if (ended() || !struck || struck->tag() == tags::Effect) return;
    leaveImpact(collision.point,
                ignorePrevRotation ? platform::identityRotation()
                                   : platform::rotationBetween(forwardAxis, collision.normal),
                struck);
    if (Missile) {
        // The missile stays in the scene for a while, and with its collider off it can't touch
        // something else and leave a second impact.
        if (auto* collider = thisCollider.get()) collider->setEnabled(false);
        stopMissile();
    } else if (!explodeOnTimer) {
        // A shot with a timer is left alone here and explodes when its time is up; any other goes
        // without an explosion.
        engine().remove(gameObject());
    }
}

}  // namespace game
