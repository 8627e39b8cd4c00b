#include "app/autoplay/Autoplay.h"

#include <cmath>

#include "game/Layers.h"
#include "level/GameplayScript.h"
#include "level/LevelLookup.h"
#include "level/SceneManagerG.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/Navigation.h"
#include "platform/packages/DrivenVehicle.h"
#include "platform/physics/PhysicsWorld.h"
#include "robocar/TargetScriptPlayer.h"

namespace app {
namespace {

using platform::SceneObject;
using platform::Vec3;

constexpr const char* skipButton = "Canvas/SkipButton";
constexpr const char* okButton = "ObjectiveDialog/OkButton";
constexpr const char* reviveButton = "GameFailDialog/ReviveButton";
constexpr const char* toRobotButton = "CarControls/ToRobotButton";
constexpr const char* toCarButton = "RoboControls/ToCarButton";
constexpr const char* acceleratorButton = "DriveControls/AcceleratorButton";
constexpr const char* brakeButton = "DriveControls/BrakeButton";
constexpr const char* resetButton = "DriveControls/ResetButton";
constexpr const char* steerLeftButton = "Steering/SteerLeftButton";
constexpr const char* steerRightButton = "Steering/SteerRightButton";
constexpr const char* fireButton = "RoboControls/FireButton";
constexpr const char* rocketButton = "RoboControls/RocketButton";
constexpr const char* grenadeButton = "RoboControls/GrenadeButton";
constexpr const char* jumpButton = "RoboControls/JumpButton";
constexpr const char* walkButton = "WalkPad/WalkForward";
constexpr const char* leftButton = "WalkPad/TurnLeft";
constexpr const char* rightButton = "WalkPad/TurnRight";

// How the robot fights: its gun's sight, the ranges it keeps, how often it sends a rocket
// or a grenade.
constexpr float sightHeight = 2.2f;
constexpr float sightReach = 40.0f;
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
constexpr float driveRange = 60.0f;
constexpr float cruiseSpeed = 14.0f;
constexpr float turningSpeed = 5.0f;
constexpr float carTolerance = 5.0f;
constexpr float carCornerReached = 4.0f;
constexpr double walkAfterStuck = 8.0;

Vec3 flat(const Vec3& v) { return Vec3(v.x, 0.0f, v.z); }

float yawOf(const Vec3& direction) { return std::atan2(direction.x, direction.z); }

// Signed turn from FACING to DIRECTION seen from above, in degrees; positive turns right.
float turnDegrees(const Vec3& facing, const Vec3& direction) {
    const float turn = std::remainder(yawOf(direction) - yawOf(facing), 2.0f * glm::pi<float>());
    return glm::degrees(turn);
}

SceneObject* nearestTagged(const platform::Engine& engine, const std::string& tag,
                           const Vec3& from) {
    SceneObject* best = nullptr;
    float bestDistance = 0.0f;
    engine.forEachWithTag(tag, [&](SceneObject& candidate) {
        const float d = glm::distance(flat(candidate.position()), flat(from));
        if (!best || d < bestDistance) {
            best = &candidate;
            bestDistance = d;
        }
    });
    return best;
}

}  // namespace

void Autoplay::step() {
    if (outcome_ != Outcome::Playing) return;
    noteOutcome();
    if (outcome_ != Outcome::Playing) return;
    if (buttonShown(engine_, skipButton)) return fingers_.tap(skipButton);
    if (buttonShown(engine_, okButton)) return fingers_.tap(okButton);
    auto* manager = game::levelManager(engine_);
    SceneObject* body = manager ? manager->activeCar.get() : nullptr;
    if (!body || !body->activeInHierarchy()) return;
    const bool inCar = body->name() == "Car";
    const Vec3 at = body->position();
    // What the car covers between two frames; a revive's jump back is no drive.
    constexpr float teleport = 5.0f;
    if (inCar && lastCarAt_ && glm::distance(*lastCarAt_, at) < teleport)
        drivenMeters_ += glm::distance(flat(*lastCarAt_), flat(at));
    lastCarAt_ = inCar ? std::optional<Vec3>(at) : std::nullopt;
    if (wantsCar(at, inCar) != inCar && buttonShown(engine_, inCar ? toRobotButton : toCarButton))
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
    const float reach = inCar ? engageRange : driveRange;
    if (enemy && glm::distance(flat(enemy->position()), flat(at)) < reach) return false;
    return enemy || finish(at);
}

void Autoplay::transform(bool inCar) {
    letGo();
    fingers_.tap(inCar ? toRobotButton : toCarButton);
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
    steer(turn > carTolerance ? 1 : turn < -carTolerance ? -1 : 0, steerLeftButton,
          steerRightButton);
    const auto* vehicle = car.getComponent<platform::DrivenVehicle>();
    const float speed = vehicle ? vehicle->forwardSpeed() : 0.0f;
    const float wanted = std::abs(turn) > 30.0f ? turningSpeed : cruiseSpeed;
    const bool accelerate = speed < wanted;
    const bool slowDown = speed > wanted + 2.0f;
    // Each pedal sets the throttle when pressed and clears it when let go: let go first.
    if (!accelerate) hold(acceleratorButton, false);
    if (!slowDown) hold(brakeButton, false);
    hold(acceleratorButton, accelerate);
    hold(brakeButton, slowDown);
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
    fingers_.tap(resetButton);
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
        if (revivesLeft_ > 0 && buttonShown(engine_, reviveButton)) {
            --revivesLeft_;
            fingers_.tap(reviveButton);
        } else if (!buttonShown(engine_, reviveButton) || revivesLeft_ == 0) {
            outcome_ = Outcome::Lost;
        }
    }
    if (outcome_ != Outcome::Playing) letGo();
}

void Autoplay::letGo() {
    for (const char* button : {fireButton, rocketButton, walkButton, leftButton, rightButton,
                               acceleratorButton, brakeButton, steerLeftButton, steerRightButton})
        hold(button, false);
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
        if (sightMeets(robot, *enemy)) {
            heading = toEnemy;
            fire = std::abs(turnDegrees(robot.forward(), toEnemy)) < 3.0f;
            walk = enemyDistance > closeEnough;
        } else {
            // Out of sight (too low for the gun, or round a corner): walk round what is in
            // the way; grenades fly over it.
            heading = headingToward(at, enemy->position(), cornerReached);
            walk = enemyDistance > grenadeRange / 2;
            if (enemyDistance < grenadeRange && now >= nextGrenade_) {
                fingers_.tap(grenadeButton);
                nextGrenade_ = now + grenadeInterval;
            }
        }
        // Rockets home on what the gun cannot reach and finish what it can.
        if (enemyDistance < rocketRange && now >= nextRocket_ && buttonShown(engine_, rocketButton)) {
            hold(rocketButton, true);
            nextRocket_ = now + rocketInterval;
        }
    } else if (goal) {
        heading = headingToward(at, goal->position(), cornerReached);
        walk = true;
    }
    if (buttonHeld(engine_, rocketButton) && now >= nextRocket_ - rocketInterval + 0.3)
        hold(rocketButton, false);
    hold(fireButton, fire);
    const bool dodging = dodgeWhenHit(robot, fire);
    if (now < jumpUntil_) {
        steer(1, leftButton, rightButton);
    } else if (dodging) {
        steer(dodgeSide_, leftButton, rightButton);
    } else {
        turnToward(robot, heading, fire ? 1.0f : 3.0f);
    }
    walk = dodging || (walk && std::abs(turnDegrees(robot.forward(), heading)) < 45.0f);
    hold(walkButton, walk);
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
    const bool reached =
        pathCorner_ && glm::distance(flat(*pathCorner_), flat(from)) < cornerReach;
    if (!pathCorner_ || reached || now >= nextPath_) {
        nextPath_ = now + replanInterval;
        pathCorner_ = goal;
        if (auto* navigation = engine_.service<platform::Navigation>())
            for (const Vec3& corner : navigation->navigator().findPath(from, goal))
                if (glm::distance(flat(corner), flat(from)) >= cornerReach) {
                    pathCorner_ = corner;
                    break;
                }
    }
    return flat(*pathCorner_ - from);
}

bool Autoplay::sightMeets(const SceneObject& robot, const SceneObject& enemy) const {
    auto* world = engine_.service<platform::PhysicsWorld>();
    if (!world) return false;
    const Vec3 toEnemy = flat(enemy.position() - robot.position());
    const float length = glm::length(toEnemy);
    if (length < 1e-3f) return false;
    const Vec3 eye = robot.position() + Vec3(0.0f, sightHeight, 0.0f);
    const auto hit = world->raycast(eye, toEnemy / length, sightReach);
    return hit && hit->object && hit->object->tag() == game::tags::Enemy;
}

void Autoplay::turnToward(const SceneObject& robot, const Vec3& direction, float tolerance) {
    const float turn = turnDegrees(robot.forward(), direction);
    steer(turn > tolerance ? 1 : turn < -tolerance ? -1 : 0, leftButton, rightButton);
}

// Each pad or steering button sets the turn when pressed and clears it when let go, so the
// other thumb lets go first.
void Autoplay::steer(int side, const char* left, const char* right) {
    if (side <= 0) hold(right, false);
    if (side >= 0) hold(left, false);
    if (side > 0) hold(right, true);
    if (side < 0) hold(left, true);
}

// The screen tells what is held: a button that hid meanwhile was let go of.
void Autoplay::hold(const std::string& button, bool down) {
    if (down == buttonHeld(engine_, button)) return;
    if (down && buttonShown(engine_, button)) fingers_.press(button);
    if (!down) fingers_.release(button);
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
    fingers_.tap(jumpButton);
    jumpUntil_ = engine_.timeSeconds() + 0.5;
    pathCorner_.reset();
}

}  // namespace app
