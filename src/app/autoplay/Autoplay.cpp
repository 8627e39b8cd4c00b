#include "app/autoplay/Autoplay.h"

#include <cmath>

#include "app/autoplay/Sight.h"
#include "app/autoplay/Thumbs.h"
#include "game/Layers.h"
#include "level/GameplayScript.h"
#include "level/LevelLookup.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/Navigation.h"
#include "platform/packages/DrivenVehicle.h"
#include "robocar/TargetScriptPlayer.h"

namespace app {
namespace {

using platform::SceneObject;
using platform::Vec3;

// How the robot fights: its gun's sight, the ranges it keeps, how often it sends a rocket
// or a grenade.
constexpr float engageRange = 30.0f;
constexpr float closeEnough = 12.0f;
constexpr float rocketRange = 25.0f;
constexpr float grenadeRange = 10.0f;
constexpr double rocketInterval = 4.0;
constexpr double grenadeInterval = 3.0;
constexpr double replanInterval = 0.5;
constexpr float cornerReached = 1.0f;
constexpr double stuckAfter = 2.0;
constexpr float stuckDistance = 0.5f;

// How the car goes: the distance at which the robot gets out (and back in past it), its
// speeds on the straight and in a turn, and how long the robot walks where the car stuck.
constexpr float driveRange = 40.0f;
constexpr float finishMargin = 5.0f;
constexpr float cruiseSpeed = 14.0f;
constexpr float turningSpeed = 5.0f;
constexpr float carTolerance = 5.0f;
constexpr float carCornerReached = 4.0f;
constexpr double walkAfterStuck = 8.0;

}  // namespace

void Autoplay::step() {
    if (outcome_ != Outcome::Playing) return;
    noteOutcome();
    if (outcome_ != Outcome::Playing) return;
    SceneObject* body = bodyInPlay(engine_, fingers_);
    if (!body) return;
    const bool inCar = body->name() == "Car";
    const Vec3 at = body->position();
    // What the car covers between two frames; a revive's jump back is no drive.
    constexpr float teleport = 5.0f;
    if (inCar && lastCarAt_ && glm::distance(*lastCarAt_, at) < teleport)
        drivenMeters_ += glm::distance(flat(*lastCarAt_), flat(at));
    lastCarAt_ = inCar ? std::optional<Vec3>(at) : std::nullopt;
    if (wantsCar(at, inCar) != inCar &&
        buttonShown(engine_, inCar ? buttons::toRobot : buttons::toCar))
        return transform(inCar);
    if (inCar) return drive(*body);
    fight(*body);
}

// The one choice of form: the car covers the way to a far target, the robot fights what is
// near and walks on where the car got stuck. Each form keeps itself to its own range, so
// they do not swap back and forth in between.
bool Autoplay::wantsCar(const Vec3& at, bool inCar) const {
    if (engine_.timeSeconds() < walkUntil_) return false;
    const SceneObject* enemy = nearestEnemy(at);
    const SceneObject* goal = finish(at);
    // On the way to a finish the robot fights only what is in its way.
    const float carFrom = goal ? engageRange + finishMargin : driveRange;
    const float reach = inCar ? engageRange : carFrom;
    if (enemy && glm::distance(flat(enemy->position()), flat(at)) < reach) return false;
    return enemy || goal;
}

void Autoplay::transform(bool inCar) {
    letGo();
    fingers_.tap(inCar ? buttons::toRobot : buttons::toCar);
    ++transformations_;
}

// Along the mesh to the finish, else to the nearest enemy: full speed on the straight,
// slow in the turns.
void Autoplay::drive(SceneObject& car) {
    const Vec3 at = car.position();
    SceneObject* goal = finish(at);
    if (!goal) goal = nearestEnemy(at);
    if (!goal) return letGo();
    const Vec3 heading = headingToward(at, goal->position(), carCornerReached);
    const float turn = turnDegrees(car.forward(), heading);
    steer(engine_, fingers_,
          turn > carTolerance    ? 1
          : turn < -carTolerance ? -1
                                 : 0,
          buttons::steerLeft, buttons::steerRight);
    const auto* vehicle = car.getComponent<platform::DrivenVehicle>();
    const float speed = vehicle ? vehicle->forwardSpeed() : 0.0f;
    const float wanted = std::abs(turn) > 30.0f ? turningSpeed : cruiseSpeed;
    const bool accelerate = speed < wanted;
    const bool slowDown = speed > wanted + 2.0f;
    // Each pedal sets the throttle when pressed and clears it when let go: let go first.
    if (!accelerate) hold(engine_, fingers_, buttons::accelerator, false);
    if (!slowDown) hold(engine_, fingers_, buttons::brake, false);
    hold(engine_, fingers_, buttons::accelerator, accelerate);
    hold(engine_, fingers_, buttons::brake, slowDown);
    recoverCar(car, accelerate);
}

// On its roof, or pushing without getting anywhere: the reset button. Stuck again where it
// was last reset, the robot walks on from there for a while.
void Autoplay::recoverCar(const SceneObject& car, bool pushing) {
    constexpr double roofSeconds = 1.0;
    constexpr float sameSpot = 5.0f;
    const double now = engine_.timeSeconds();
    const bool upsideDown = (car.rotation() * Vec3(0.0f, 1.0f, 0.0f)).y < 0.3f;
    if (!upsideDown) upsideDownSince_ = -1.0;
    if (upsideDown && upsideDownSince_ < 0.0) upsideDownSince_ = now;
    const bool onRoof = upsideDownSince_ >= 0.0 && now - upsideDownSince_ > roofSeconds;
    if (!stuckWhile(car.position(), pushing) && !onRoof) return;
    const bool stuckAgain =
        lastResetAt_ && glm::distance(flat(*lastResetAt_), flat(car.position())) < sameSpot;
    if (stuckAgain && !onRoof) {
        walkUntil_ = now + walkAfterStuck;
        lastResetAt_.reset();
        return;
    }
    fingers_.tap(buttons::reset);
    lastResetAt_ = car.position();
    upsideDownSince_ = -1.0;
}

void Autoplay::noteOutcome() {
    bool down = false;
    for (auto* health : engine_.findComponents<game::TargetScriptPlayer>(true))
        down = down || health->isDead();
    if (down && !bodyWasDown_) ++deaths_;
    bodyWasDown_ = down;
    auto* gameplay = game::missionController(engine_);
    if (!gameplay) return;
    if (gameplay->GameCompleteDialog && gameplay->GameCompleteDialog->activeInHierarchy()) {
        outcome_ = Outcome::Won;
    } else if (gameplay->GameFailDialog && gameplay->GameFailDialog->activeInHierarchy()) {
        // A video puts the robot-car back in the fight, a few times.
        if (revivesLeft_ > 0 && buttonShown(engine_, buttons::revive)) {
            --revivesLeft_;
            fingers_.tap(buttons::revive);
        } else if (!buttonShown(engine_, buttons::revive) || revivesLeft_ == 0) {
            outcome_ = Outcome::Lost;
        }
    }
    if (outcome_ != Outcome::Playing) letGo();
}

void Autoplay::letGo() {
    for (const char* button :
         {buttons::fire, buttons::rocket, buttons::walk, buttons::turnLeft, buttons::turnRight,
          buttons::accelerator, buttons::brake, buttons::steerLeft, buttons::steerRight})
        hold(engine_, fingers_, button, false);
}

void Autoplay::fight(SceneObject& robot) {
    const double now = engine_.timeSeconds();
    const Vec3 at = robot.position();
    SceneObject* enemy = nearestEnemy(at);
    SceneObject* goal = finish(at);
    const float enemyDistance = enemy ? glm::distance(flat(enemy->position()), flat(at)) : 0.0f;
    bool walk = false;
    bool fire = false;
    Vec3 heading = robot.forward();
    if (enemy && (!goal || enemyDistance < engageRange)) {
        const Vec3 toEnemy = flat(enemy->position() - at);
        if (sightMeets(engine_, robot, *enemy)) {
            heading = toEnemy;
            fire = std::abs(turnDegrees(robot.forward(), toEnemy)) < 3.0f;
            walk = enemyDistance > closeEnough;
        } else {
            // Out of sight (too low for the gun, or round a corner): walk round what is in
            // the way; grenades fly over it.
            heading = headingToward(at, enemy->position(), cornerReached);
            walk = enemyDistance > grenadeRange / 2;
            if (enemyDistance < grenadeRange && now >= nextGrenade_) {
                fingers_.tap(buttons::grenade);
                nextGrenade_ = now + grenadeInterval;
            }
        }
        // Rockets home on what the gun cannot reach and finish what it can.
        if (enemyDistance < rocketRange && now >= nextRocket_ &&
            buttonShown(engine_, buttons::rocket)) {
            hold(engine_, fingers_, buttons::rocket, true);
            nextRocket_ = now + rocketInterval;
        }
    } else if (goal) {
        heading = headingToward(at, goal->position(), cornerReached);
        walk = true;
    }
    if (buttonHeld(engine_, buttons::rocket) && now >= nextRocket_ - rocketInterval + 0.3)
        hold(engine_, fingers_, buttons::rocket, false);
    hold(engine_, fingers_, buttons::fire, fire);
    const bool dodging = dodgeWhenHit(robot, fire);
    if (now < jumpUntil_) {
        steer(engine_, fingers_, 1, buttons::turnLeft, buttons::turnRight);
    } else if (dodging) {
        steer(engine_, fingers_, dodgeSide_, buttons::turnLeft, buttons::turnRight);
    } else {
        turnToward(robot, heading, fire ? 1.0f : 3.0f);
    }
    walk = dodging || (walk && std::abs(turnDegrees(robot.forward(), heading)) < 45.0f);
    hold(engine_, fingers_, buttons::walk, walk);
    watchForStuck(at, walk);
}

SceneObject* Autoplay::nearestEnemy(const Vec3& from) const {
    return nearestTagged(engine_, game::tags::Enemy, from);
}

SceneObject* Autoplay::finish(const Vec3& from) const {
    SceneObject* gate = nearestTagged(engine_, game::tags::Finish, from);
    // Every level's world is in the scene: only the played level's gate is near.
    constexpr float levelReach = 250.0f;
    return gate && glm::distance(flat(gate->position()), flat(from)) < levelReach ? gate : nullptr;
}

Vec3 Autoplay::headingToward(const Vec3& from, const Vec3& goal, float cornerReach) {
    const double now = engine_.timeSeconds();
    const bool reached = pathCorner_ && glm::distance(flat(*pathCorner_), flat(from)) < cornerReach;
    if (!pathCorner_ || reached || now >= nextPath_) {
        nextPath_ = now + replanInterval;
        pathCorner_ = goal;
        for (const Vec3& corner : pathToward(from, goal))
            if (glm::distance(flat(corner), flat(from)) >= cornerReach) {
                pathCorner_ = corner;
                break;
            }
    }
    return flat(*pathCorner_ - from);
}

// The way to GOAL along the mesh; a goal up on a roof or a ledge that no way climbs to is
// reached at its foot: the nearest of the points round it that a way leads to.
std::vector<Vec3> Autoplay::pathToward(const Vec3& from, const Vec3& goal) const {
    constexpr float footDistance = 12.0f;
    constexpr float footReach = 4.0f;
    constexpr float levelHeight = 4.0f;
    constexpr int footPoints = 8;
    auto* navigation = engine_.service<platform::Navigation>();
    if (!navigation) return {};
    const auto& navigator = navigation->navigator();
    auto best = navigator.findPath(from, goal);
    if (!best.empty()) return best;
    float bestDistance = 0.0f;
    for (int k = 0; k < footPoints; ++k) {
        const float angle = 2.0f * glm::pi<float>() * static_cast<float>(k) / footPoints;
        const Vec3 around(goal.x + footDistance * std::sin(angle), from.y,
                          goal.z + footDistance * std::cos(angle));
        const auto foot = navigator.nearestPoint(around, footReach, levelHeight);
        if (!foot) continue;
        const float distance = glm::distance(flat(*foot), flat(from));
        if (!best.empty() && distance >= bestDistance) continue;
        auto corners = navigator.findPath(from, *foot);
        if (corners.empty()) continue;
        best = std::move(corners);
        bestDistance = distance;
    }
    return best;
}

void Autoplay::turnToward(const SceneObject& robot, const Vec3& direction, float tolerance) {
    const float turn = turnDegrees(robot.forward(), direction);
    steer(engine_, fingers_,
          turn > tolerance    ? 1
          : turn < -tolerance ? -1
                              : 0,
          buttons::turnLeft, buttons::turnRight);
}

// Hit while it cannot shoot back: out of the line of fire, turning aside as it goes, each
// time to the other side.
bool Autoplay::dodgeWhenHit(const SceneObject& robot, bool firing) {
    constexpr double dodgeSeconds = 0.6;
    const double now = engine_.timeSeconds();
    const auto* health = robot.getComponent<game::TargetScriptPlayer>();
    const float left = health ? health->health : 1.0f;
    if (left < lastHealth_ && !firing && now >= dodgeUntil_) {
        dodgeUntil_ = now + dodgeSeconds;
        dodgeSide_ = -dodgeSide_;
    }
    lastHealth_ = left;
    return now < dodgeUntil_;
}

// Whether trying to get somewhere has got nowhere for a while; once said, it starts again.
bool Autoplay::stuckWhile(const Vec3& at, bool trying) {
    const double now = engine_.timeSeconds();
    if (!trying || glm::distance(flat(at), flat(stuckFrom_)) > stuckDistance) {
        stuckFrom_ = at;
        stuckSince_ = now;
        return false;
    }
    if (now - stuckSince_ < stuckAfter) return false;
    stuckSince_ = now;
    return true;
}

// Walking without getting anywhere: jump, and turn aside for a moment.
void Autoplay::watchForStuck(const Vec3& at, bool walking) {
    if (!stuckWhile(at, walking)) return;
    fingers_.tap(buttons::jump);
    jumpUntil_ = engine_.timeSeconds() + 0.5;
    pathCorner_.reset();
}

}  // namespace app
