/*
 * Walks an object by way of an agent in the navigator. Enabling creates that agent; from then on
 * each fixed step runs beforeStep, then the navigator's update, then afterStep. The first hands
 * over settings, outside movement and the goal; the last copies the result to the object or its
 * body. The remembered written_, driven_ and requested_ values tell the agent's own doing from
 * that of others.
 */
#include "platform/nav/NavAgent.h"

#include <cmath>

#include "platform/core/ClassBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/Navigation.h"
#include "platform/physics/Finite.h"
#include "platform/physics/RigidBody.h"

namespace platform {
namespace {

bool sameSettings(const AgentSettings& a, const AgentSettings& b) {
    return a.radius == b.radius && a.height == b.height && a.maxSpeed == b.maxSpeed &&
           a.acceleration == b.acceleration && a.stoppingDistance == b.stoppingDistance;
}

}  // namespace

void NavAgent::describe(ClassBuilder<NavAgent>& c) {
    c.field("speed", &NavAgent::speed)
        .field("acceleration", &NavAgent::acceleration)
        .field("stoppingDistance", &NavAgent::stoppingDistance)
        .field("angularSpeed", &NavAgent::angularSpeed)
        .field("radius", &NavAgent::radius)
        .field("height", &NavAgent::height);
}

AgentSettings NavAgent::settings() const {
    return AgentSettings{radius, height, speed, acceleration, stoppingDistance};
}

// Stores the goal without planning; beforeStep passes it on. A destination that is not finite
// leaves the earlier one standing.
void NavAgent::setDestination(const Vec3& destination) {
    if (!isFinite(destination)) return;
    destination_ = destination;
}

void NavAgent::onEnable() {
    navigation_ = engine().service<Navigation>();
    if (!navigation_) return;
    sent_ = settings();
    id_ = navigation_->navigator().addAgent(object().position(), sent_);
    // The new agent knows no goal and no earlier position, so clearing both makes the next
    // beforeStep place it and send any destination kept from before.
    requested_.reset();
    written_.reset();
    navigation_->join(*this);
}

void NavAgent::onDisable() {
    if (!navigation_) return;
    navigation_->leave(*this);
    navigation_->navigator().removeAgent(id_);
    navigation_ = nullptr;
    id_ = 0;
    state_ = AgentState{};
}

void NavAgent::beforeStep(Navigator& navigator) {
    const AgentSettings wanted = settings();
    if (!sameSettings(wanted, sent_)) {
        sent_ = wanted;
        navigator.setSettings(id_, sent_);
    }
    // A knocked body gets neither placement nor goal. As written_ is cleared meanwhile, the first
    // step after recovery places the agent where the body ended up.
    if (auto* body = drivenBody(); body && knockedAbout(*body)) return;
    // Something else moved the object (a push, a fall, a script): the agent starts there.
    const Vec3 at = object().position();
    if (!written_ || glm::distance(at, *written_) > 1e-3f) navigator.place(id_, at);
    // Chasers set their destination every frame: the path is searched again only when it
    // really moved.
    if (destination_ &&
        (!requested_ || glm::distance(*requested_, *destination_) >= Navigator::repathDistance)) {
        requested_ = destination_;
        navigator.setDestination(id_, *destination_);
    }
}

RigidBody* NavAgent::drivenBody() {
    const std::size_t components = object().components().size();
    // The count of components stands in for a change check, while enabled and kinematic are tested
    // at every call because they can change at any time.
    if (components != componentsSearched_) {
        body_ = object().getComponent<RigidBody>();
        componentsSearched_ = components;
    }
    return body_ && body_->isActiveAndEnabled() && !body_->isKinematic ? body_ : nullptr;
}

bool NavAgent::knockedAbout(const RigidBody& body) {
    constexpr float knockSpeed = 1.5f;  // beyond what its own walking changes in a step
    constexpr float restSpeed = 0.3f;
    const Vec3 v = body.velocity();
    const float moving = std::hypot(v.x, v.z);
    // Compares the body's horizontal velocity with the one given last step: 3 given and 1 found
    // differ by 2, above 1.5, so it counts as knocked until its speed falls below 0.3.
    if (!knocked_ && driven_)
        knocked_ = std::hypot(v.x - driven_->x, v.z - driven_->z) > knockSpeed;
    else if (knocked_ && moving < restSpeed)
        knocked_ = false;
    if (knocked_) {
        written_.reset();
        driven_.reset();
    }
    return knocked_;
}

void NavAgent::afterStep(Navigator& navigator, float seconds) {
    state_ = navigator.state(id_);
    if (knocked_ || !state_.onMesh || !isFinite(state_.position) || !isFinite(state_.velocity)) {
        written_.reset();
        driven_.reset();
        return;
    }
    SceneObject& self = object();
    Vec3 next = state_.position;
    if (auto* body = drivenBody()) {
        // Height is the body's: it rests on the ground the physics world sees.
        next.y = self.position().y;
        // Keeping the body's vertical speed lets it go on falling or rising under physics.
        driven_ = Vec3(state_.velocity.x, body->velocity().y, state_.velocity.z);
        body->setVelocity(*driven_);
        body->setAngularVelocity(Vec3(0.0f));
    }
    self.setPosition(next);
    written_ = next;
    turnAlong(state_.velocity, seconds);
}

// Upright, toward where it walks, at most angularSpeed degrees a second.
void NavAgent::turnAlong(const Vec3& velocity, float seconds) {
    constexpr float minTurningSpeed = 0.05f;
    if (std::hypot(velocity.x, velocity.z) < minTurningSpeed) return;
    const Vec3 facing = object().forward();
    const float current = std::atan2(facing.x, facing.z);
    const float wanted = std::atan2(velocity.x, velocity.z);
    // Takes the short way round: from 170 to -170 degrees the difference of -340 becomes 20.
    float turn = std::remainder(wanted - current, 2.0f * glm::pi<float>());
    const float most = glm::radians(angularSpeed) * seconds;
    turn = std::fmax(-most, std::fmin(most, turn));
    const float yaw = std::isfinite(current) ? current + turn : wanted;
    object().setRotation(glm::angleAxis(yaw, Vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace platform
