/*
 * Turns one of three behaviours into an agent destination, an agent speed and an animator state,
 * anew each frame. Start looks up the manager, agent and animator; update reads the manager's
 * active car and passes it to the chase step, while the soldier step searches by tag instead. Both
 * steps finish in the same walk helper. The active car is shared through the manager, so clearing
 * it there halts update here.
 */
#include "world/policeChaseTargetScript.h"

#include "game/Layers.h"
#include "level/GameplayScript.h"
#include "platform/core/ClassBuilder.h"
#include "world/FindClosest.h"
#include "world/TargetScript.h"

namespace game {

void policeChaseTargetScript::describe(platform::ClassBuilder<policeChaseTargetScript>& c) {
    c.field("ObjectOfRotation", &policeChaseTargetScript::ObjectOfRotation)
        .field("Soldier", &policeChaseTargetScript::Soldier)
        .field("Robo", &policeChaseTargetScript::Robo)
        .field("Camel", &policeChaseTargetScript::Camel)
        .field("nav", &policeChaseTargetScript::nav)
        .field("MyControl", &policeChaseTargetScript::MyControl)
        .field("SoldierTarget", &policeChaseTargetScript::SoldierTarget)
        .op("CallFire", &policeChaseTargetScript::CallFire);
}

void policeChaseTargetScript::start() {
    MyControl = findComponent<SceneManagerG>();
    nav = gameObject().getComponent<platform::NavAgent>();
    animator_ = gameObject().getComponent<platform::Animator>();
}

// Without an active car even a soldier gets no new orders, and its agent keeps the last
// destination and speed. The flags are tested in order, so Soldier outranks Robo and Robo outranks
// Camel until the game is complete.
void policeChaseTargetScript::update() {
    auto* manager = MyControl.get();
    auto* car = manager ? manager->activeCar.get() : nullptr;
    if (!car) return;
    if (Soldier && !GameplayScript::isGameComplete) {
        soldierStep();
    } else if (Robo) {
        chaseStep(*car, 1.0f, 1.0f);
    } else if (Camel) {
        turnBodyToward(car->position());
        chaseStep(*car, 2.0f, 2.0f);
    }
}

// SoldierTarget is overwritten even when the search finds nothing, so it doesn't keep an old
// target; walking and animation then stay as they were.
void policeChaseTargetScript::soldierStep() {
    auto* target = FindClosestEnemy(tags::Missile);
    SoldierTarget = target;
    if (!target) return;
    if (auto* agent = nav.get()) agent->setDestination(target->position());
    // It faces the enemy's look point: the second child of the target's parent, where the
    // scene gives it one.
    auto* enemy = target->parent();
    if (auto* look = enemy ? enemy->child(1) : nullptr) turnBodyToward(look->position());
    if (glm::distance(gameObject().position(), target->position()) <= soldierStop)
        walk(false, 0.0f, 0.5f, true);
    else
        walk(true, 4.0f, 1.8f, true);
}

// The destination is refreshed even while standing, so the agent can set off again once the car is
// over 15 units away; at exactly 15 it stands.
void policeChaseTargetScript::chaseStep(platform::SceneObject& activeCar, float walkSpeed,
                                        float playback) {
    if (auto* agent = nav.get()) agent->setDestination(activeCar.position());
    pointPartAt(aimPointOf(activeCar));
    if (glm::distance(gameObject().position(), activeCar.position()) <= chaserStop)
        walk(false, 0.0f, 0.0f, false);
    else
        walk(true, walkSpeed, playback, true);
}

// With setPlayback false the playback argument is ignored and the animator keeps its earlier rate,
// as when a chaser stops.
void policeChaseTargetScript::walk(bool walking, float agentSpeed, float playback,
                                   bool setPlayback) {
    if (auto* agent = nav.get()) agent->speed = agentSpeed;
    if (!animator_) return;
    animator_->SetBool("Walk", walking);
    if (setPlayback) animator_->speed = playback;
}

// A tenth of the remaining turn each frame, about the vertical only; a point straight above
// or below gives no direction and leaves the body as it is.
void policeChaseTargetScript::turnBodyToward(const platform::Vec3& point) {
    platform::Vec3 direction = point - gameObject().position();
    direction.y = 0.0f;
    auto facing = platform::lookRotation(direction);
    if (!facing) return;
    // For an upright body 90 degrees off, the first frame turns it 9 degrees and the next 8.1.
    gameObject().setRotation(glm::slerp(gameObject().rotation(), *facing, turnShare));
}

// Unlike the body, the part turns all the way at once and also tilts up or down, since the height
// difference is kept.
void policeChaseTargetScript::pointPartAt(const platform::Vec3& aimPoint) {
    auto* part = ObjectOfRotation.get();
    if (!part) return;
    if (auto facing = platform::lookRotation(aimPoint - part->position())) part->setRotation(*facing);
}

platform::SceneObject* policeChaseTargetScript::FindClosestEnemy(const std::string& TagFind) const {
    return findClosestWithTag(engine(), gameObject().position(), TagFind);
}

// A target whose health is already zero or less gets no second Damage call.
void policeChaseTargetScript::CallFire() {
    if (auto* manager = MyControl.get()) manager->activeCar = platform::ObjectRef();
    // An enemy the mission counts, hidden without its kill, would leave the level unwinnable:
    // it goes down as killed.
    if (auto* target = gameObject().getComponent<TargetScript>())
        if (target->health > 0.0f) target->Damage(target->health);
    gameObject().setActive(false);
}

}  // namespace game
