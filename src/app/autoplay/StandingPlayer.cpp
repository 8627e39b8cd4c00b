/*
 * Fights from where the robot stands: it turns and shoots but does not walk. Each step first looks
 * for the end of the level, then finds the body in play; a car is turned back into the robot,
 * while the robot picks a target and works its buttons by how far it still has to turn. The times
 * of the next rocket and grenade carry over between frames.
 */
#include "app/autoplay/StandingPlayer.h"

#include <cmath>

#include "app/autoplay/Sight.h"
#include "app/autoplay/Thumbs.h"
#include "game/Layers.h"
#include "level/GameplayScript.h"
#include "level/LevelLookup.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace app {
namespace {

using platform::SceneObject;
using platform::Vec3;

// A bullet flies 70 units a second for 5 seconds: whatever it can see, it can reach.
constexpr float gunReach = 350.0f;
constexpr float grenadeRange = 10.0f;
constexpr float fireTolerance = 3.0f;
constexpr float rocketTolerance = 10.0f;
constexpr double rocketInterval = 4.0;
constexpr double rocketHold = 0.3;
constexpr double grenadeInterval = 3.0;

}  // namespace

void StandingPlayer::step() {
    if (outcome_ != Outcome::Playing) return;
    noteOutcome();
    // An outcome noted just now ends the step before any button is touched.
    if (outcome_ != Outcome::Playing) return;
    SceneObject* body = bodyInPlay(engine_, fingers_);
    if (!body) return;
    if (body->name() != "Car") return fight(*body);
    if (buttonShown(engine_, buttons::toRobot)) {
        fingers_.tap(buttons::toRobot);
        ++transformations_;
    }
}

void StandingPlayer::fight(const SceneObject& robot) {
    const double now = engine_.timeSeconds();
    const SceneObject* enemy = target(robot);
    // With no enemy the turn stays at 180, outside each tolerance below, so fire is let go and no
    // new rocket is sent.
    float turn = 180.0f;
    if (enemy) turn = turnDegrees(robot.forward(), flat(enemy->position() - robot.position()));
    // Turning stops below one degree, well inside the three that fire allows, so the gun is
    // already firing while the aim settles.
    const int side = !enemy || std::abs(turn) < 1.0f ? 0 : turn > 0.0f ? 1 : -1;
    steer(engine_, fingers_, side, buttons::turnLeft, buttons::turnRight);
    hold(engine_, fingers_, buttons::fire, std::abs(turn) < fireTolerance);
    if (std::abs(turn) < rocketTolerance && now >= nextRocket_ &&
        buttonShown(engine_, buttons::rocket)) {
        hold(engine_, fingers_, buttons::rocket, true);
        nextRocket_ = now + rocketInterval;
    }
    // Pressed at 10.0 s, the rocket is next due at 14.0, so its button is let go from 10.3 s on.
    if (buttonHeld(engine_, buttons::rocket) && now >= nextRocket_ - rocketInterval + rocketHold)
        hold(engine_, fingers_, buttons::rocket, false);
    const bool near =
        enemy && glm::distance(flat(enemy->position()), flat(robot.position())) < grenadeRange;
    if (near && std::abs(turn) < rocketTolerance && now >= nextGrenade_) {
        fingers_.tap(buttons::grenade);
        nextGrenade_ = now + grenadeInterval;
    }
}

// The nearest enemy the gun can see, else the nearest of all.
const SceneObject* StandingPlayer::target(const SceneObject& robot) const {
    const SceneObject* seen = nullptr;
    float seenDistance = 0.0f;
    engine_.forEachWithTag(game::tags::Enemy, [&](SceneObject& enemy) {
        const float d = glm::distance(flat(enemy.position()), flat(robot.position()));
        // The distance is tested first: once one enemy is seen, a ray is cast only for those
        // nearer than it.
        if ((!seen || d < seenDistance) && sightMeets(engine_, robot, enemy, gunReach)) {
            seen = &enemy;
            seenDistance = d;
        }
    });
    return seen ? seen : nearestTagged(engine_, game::tags::Enemy, robot.position());
}

// The revive is declined: the fail dialog ends the run.
void StandingPlayer::noteOutcome() {
    auto* gameplay = game::missionController(engine_);
    if (!gameplay) return;
    if (gameplay->GameCompleteDialog && gameplay->GameCompleteDialog->activeInHierarchy())
        outcome_ = Outcome::Won;
    else if (gameplay->GameFailDialog && gameplay->GameFailDialog->activeInHierarchy())
        outcome_ = Outcome::Lost;
}

}  // namespace app
