#include "app/autoplay/Autoplay.h"

#include <cmath>

#include "game/Layers.h"
#include "level/GameplayScript.h"
#include "level/SceneManagerG.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/Navigation.h"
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
    for (auto* candidate : engine.findAllWithTag(tag)) {
        const float d = glm::distance(flat(candidate->position()), flat(from));
        if (!best || d < bestDistance) {
            best = candidate;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace

void Autoplay::step() {
    if (outcome_ != Outcome::Playing) return;
    noteOutcome();
    if (outcome_ != Outcome::Playing) return;
    if (buttonShown(engine_, skipButton)) return fingers_.tap(skipButton);
    if (buttonShown(engine_, okButton)) return fingers_.tap(okButton);
    auto* manager = game::SceneManagerG::MyManager.get();
    SceneObject* body = manager ? manager->activeCar.get() : nullptr;
    if (!body || !body->activeInHierarchy()) return;
    // The car cannot be driven by these fingers: the robot walks.
    if (body->name() == "Car") {
        if (buttonShown(engine_, toRobotButton)) fingers_.tap(toRobotButton);
        return;
    }
    fight(*body);
}

void Autoplay::noteOutcome() {
    bool down = false;
    for (auto* health : engine_.findComponents<game::TargetScriptPlayer>(true))
        down = down || health->isDead();
    if (down && !bodyWasDown_) ++deaths_;
    bodyWasDown_ = down;
    auto* gameplay = game::GameplayScript::MyGameplay.get();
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
    if (outcome_ != Outcome::Playing)
        for (const char* button : {fireButton, rocketButton, walkButton, leftButton, rightButton})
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
            heading = headingToward(at, enemy->position());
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
        heading = headingToward(at, goal->position());
        walk = true;
    }
    if (buttonHeld(engine_, rocketButton) && now >= nextRocket_ - rocketInterval + 0.3)
        hold(rocketButton, false);
    hold(fireButton, fire);
    const bool dodging = dodgeWhenHit(robot, fire);
    if (now < jumpUntil_) {
        steer(1);
    } else if (dodging) {
        steer(dodgeSide_);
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

Vec3 Autoplay::headingToward(const Vec3& from, const Vec3& goal) {
    const double now = engine_.timeSeconds();
    const bool reached =
        pathCorner_ && glm::distance(flat(*pathCorner_), flat(from)) < cornerReached;
    if (!pathCorner_ || reached || now >= nextPath_) {
        nextPath_ = now + replanInterval;
        pathCorner_ = goal;
        if (auto* navigation = engine_.service<platform::Navigation>())
            for (const Vec3& corner : navigation->navigator().findPath(from, goal))
                if (glm::distance(flat(corner), flat(from)) >= cornerReached) {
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
    steer(turn > tolerance ? 1 : turn < -tolerance ? -1 : 0);
}

// Each pad button sets the turn when pressed and clears it when let go, so the other thumb
// lets go first.
void Autoplay::steer(int side) {
    if (side <= 0) hold(rightButton, false);
    if (side >= 0) hold(leftButton, false);
    if (side > 0) hold(rightButton, true);
    if (side < 0) hold(leftButton, true);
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

// Walking without getting anywhere: jump, and turn aside for a moment.
void Autoplay::watchForStuck(const Vec3& at, bool walking) {
    const double now = engine_.timeSeconds();
    if (!walking || glm::distance(flat(at), flat(stuckFrom_)) > stuckDistance) {
        stuckFrom_ = at;
        stuckSince_ = now;
        return;
    }
    if (now - stuckSince_ < stuckAfter) return;
    fingers_.tap(jumpButton);
    jumpUntil_ = now + 0.5;
    pathCorner_.reset();
    stuckSince_ = now;
}

}  // namespace app
