/*
 * Stops and restarts a vehicle that follows a spline path. An obstacle entering the trigger pauses
 * the follower and the wheel spinners together; one leaving starts the Resume sequence, which sets
 * both going after a wait. Being wrecked swaps the vehicle for debris.
 */
#include "world/TrafficHandlerScript.h"

#include "platform/core/ClassBuilder.h"
#include "platform/packages/ContinuousSpinner.h"
#include "platform/packages/SplinePathFollower.h"
#include "platform/physics/Collider.h"
#include "world/Debris.h"

namespace game {

namespace {

constexpr double driveOnSeconds = 4.0;
constexpr std::size_t wheelCount = 4;

// The player's bodies and enemies; other traffic never stops a vehicle.
bool isObstacle(const platform::Collider& other) {
    const int layer = other.object().layer();
    return layer == 8 || layer == 9 || layer == 10;
}

}  // namespace

void TrafficHandlerScript::describe(platform::ClassBuilder<TrafficHandlerScript>& c) {
    c.field("pieces", &TrafficHandlerScript::pieces)
        .sequence("Resume", &TrafficHandlerScript::Resume)
        .op("TrafficDestroy", &TrafficHandlerScript::TrafficDestroy);
}

void TrafficHandlerScript::onTriggerEnter(platform::Collider& other) {
    if (!isObstacle(other)) return;
    // A vehicle without a follower still gets its wheels stopped.
    if (auto* follower = gameObject().getComponent<platform::SplinePathFollower>())
        follower->Pause(0.0f);
    setWheelsTurning(false);
}

// No count of who is inside: every exit drives on after its own wait.
void TrafficHandlerScript::onTriggerExit(platform::Collider& other) {
    if (isObstacle(other)) startSequence(&TrafficHandlerScript::Resume);
}

platform::Sequence TrafficHandlerScript::Resume() {
    co_await platform::wait(driveOnSeconds);
    // Looked up after the wait, so no component pointer is held across it.
    if (auto* follower = gameObject().getComponent<platform::SplinePathFollower>())
        follower->Resume();
    setWheelsTurning(true);
}

void TrafficHandlerScript::TrafficDestroy() {
    // The debris takes its pose from this object, so it is placed before the removal.
    leaveDebris(gameObject(), pieces);
    engine().remove(gameObject());
}

// Takes the first four children as the wheels, so their order in the scene object matters. A
// missing child or one without a spinner is passed over.
void TrafficHandlerScript::setWheelsTurning(bool turning) {
    for (std::size_t i = 0; i < wheelCount; ++i)
        if (auto* wheel = gameObject().child(i))
            if (auto* spinner = wheel->getComponent<platform::ContinuousSpinner>())
                spinner->setEnabled(turning);
}

}  // namespace game
