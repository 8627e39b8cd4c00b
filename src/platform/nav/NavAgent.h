#pragma once
#include <cstddef>
#include <optional>

#include "platform/core/Component.h"
#include "platform/nav/Navigator.h"

namespace platform {

class Navigation;
class RigidBody;

// A walker of its object over the level's navigation mesh: set a destination and a speed,
// and it finds the path, steers round other walkers, turns its object along the way and
// stops `stoppingDistance` short. On a dynamic body it drives the body, which still takes
// shots, blasts and knocks; pushed or dropped off the mesh, it waits until the body is
// back on it. Where no path exists it waits where it stands.
class NavAgent : public Component {
public:
    static void describe(ClassBuilder<NavAgent>& c);

    float speed = 3.5f;  // 0 stands still
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
    float angularSpeed = 120.0f;  // degrees per second
    float radius = 0.6f;
    float height = 2.0f;

    void setDestination(const Vec3& destination);
    const std::optional<Vec3>& destination() const { return destination_; }
    Vec3 velocity() const { return state_.velocity; }
    PathStatus pathStatus() const { return state_.path; }
    bool isOnMesh() const { return state_.onMesh; }

    void onEnable() override;
    void onDisable() override;

    // The navigation's fixed step.
    void beforeStep(Navigator& navigator);
    void afterStep(Navigator& navigator, float seconds);

private:
    AgentSettings settings() const;
    void turnAlong(const Vec3& velocity, float seconds);
    // A knock (a blast, the car) gives the body a speed the agent did not: the body is left
    // to physics until it has come to rest.
    bool knockedAbout(const RigidBody& body);
    // The object's body while it is on, enabled and not kinematic.
    RigidBody* drivenBody();


    Navigation* navigation_ = nullptr;
    AgentId id_ = 0;
    std::optional<Vec3> destination_;
    std::optional<Vec3> requested_;  // the destination the navigator last planned for
    AgentSettings sent_;
    std::optional<Vec3> written_;  // where the agent last put its object
    std::optional<Vec3> driven_;   // the velocity it last gave its body
    bool knocked_ = false;
    AgentState state_;
    // The object's body, searched for again only once a component was added (none is ever
    // taken away before the object dies).
    RigidBody* body_ = nullptr;
    std::size_t componentsSearched_ = 0;
};

}  // namespace platform
