#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

// Walkable ground as triangles in world space, and the box it was taken from.
struct NavGeometry {
    std::vector<Vec3> vertices;
    std::vector<int> triangles;  // three vertex indices per triangle
    Vec3 boundsMin{0.0f};
    Vec3 boundsMax{0.0f};
};

// How one walker moves: the mesh is carved for the largest radius and height it serves.
struct AgentSettings {
    float radius = 0.6f;
    float height = 2.0f;
    float maxSpeed = 3.5f;       // 0 stands still
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
};

enum class PathStatus {
    Idle,      // no destination yet
    Complete,  // the destination can be reached
    Partial,   // it cannot: the agent walks as close as the mesh allows
    None,      // no path at all (either end off the mesh): the agent waits where it is
};

struct AgentState {
    Vec3 position{0.0f};
    Vec3 velocity{0.0f};
    PathStatus path = PathStatus::Idle;
    bool onMesh = false;  // false while off the mesh (falling in, pushed away): it waits
};

using AgentId = std::uint32_t;

// Finds paths over a level's walkable ground and moves walkers along them, steering round
// each other. One navigator per run; the physics-free rules of movement live here so that
// every caller sees the same results for the same inputs.
class Navigator {
public:
    virtual ~Navigator() = default;

    // Replaces the walkable ground; agents are put back on it where they stand.
    virtual bool build(const NavGeometry& geometry) = 0;
    // Forgets the mesh and every agent (the scene is going).
    virtual void clear() = 0;

    // The path's corners from FROM to TO, both ends included; empty when there is none.
    virtual std::vector<Vec3> findPath(const Vec3& from, const Vec3& to) const = 0;
    // The nearest walkable point within REACH sideways and HEIGHT up or down.
    virtual std::optional<Vec3> nearestPoint(const Vec3& point, float reach,
                                             float height) const = 0;

    virtual AgentId addAgent(const Vec3& position, const AgentSettings& settings) = 0;
    virtual void removeAgent(AgentId agent) = 0;
    virtual void setSettings(AgentId agent, const AgentSettings& settings) = 0;
    // A new goal: the path is planned again.
    virtual void setDestination(AgentId agent, const Vec3& destination) = 0;
    // Where the agent's body really is (after a push, a fall); off the mesh it waits.
    virtual void place(AgentId agent, const Vec3& position) = 0;
    virtual AgentState state(AgentId agent) const = 0;

    // Moves every agent by SECONDS.
    virtual void update(float seconds) = 0;

    // How far an agent's destination must move before its path is planned again.
    static constexpr float repathDistance = 0.5f;
    // How far a body may be from the mesh and still walk on it.
    static constexpr float snapReach = 1.0f;
    static constexpr float snapHeight = 1.5f;
};

}  // namespace platform
