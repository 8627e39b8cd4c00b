/*
 * Navigates over a Detour mesh: one mesh, one query and one crowd are made together by build and
 * dropped together by clearMesh. The agents live in their own map and outlast the mesh, so a
 * rebuild enters each of them again where it last stood. An agent whose crowd index is -1 is known
 * by id but walks nowhere until join finds it a place. Destinations pass through request, which
 * snaps them to the mesh before the crowd hears of them. Each update brakes or releases the
 * agents, steps the crowd, then copies the new positions back.
 */
#include "platform/nav/DetourNavigator.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <map>

#include "platform/nav/NavMeshBuild.h"
#include "platform/physics/Finite.h"

namespace platform {
namespace {

// The crowd is allocated for this many agents. One more gets a negative index from it and stays
// outside until a later join finds a free slot.
constexpr int maxAgents = 512;
constexpr float maxAgentRadius = 3.0f;
constexpr int maxQueryNodes = 4096;
constexpr int maxPathPolys = 512;
// Destinations may float above the ground (a car's body, a target point on an enemy).
constexpr float targetReach = 2.0f;
constexpr float targetHeight = 4.0f;

// Detour allocates these objects through its own allocator, so they must go back through its free
// functions and not through delete.
struct CrowdDeleter {
    void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
};
struct QueryDeleter {
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};

// Height is left out because a destination may float: an agent right below a target 3 units up
// counts as 0 away.
float horizontalDistance(const Vec3& a, const Vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

Vec3 toVec(const float* p) { return Vec3(p[0], p[1], p[2]); }

class DetourNavigator final : public Navigator {
public:
    // On failure nothing half-made remains: the mesh is cleared, the agents stay registered
    // outside the crowd, and paths come back empty until a build succeeds.
    bool build(const NavGeometry& geometry) override {
        clearMesh();
        NavMeshSettings settings;
        mesh_ = buildNavMesh(geometry, settings);
        if (!mesh_) return false;
        query_.reset(dtAllocNavMeshQuery());
        crowd_.reset(dtAllocCrowd());
        if (!query_ || dtStatusFailed(query_->init(mesh_.get(), maxQueryNodes)) || !crowd_ ||
            !crowd_->init(maxAgents, maxAgentRadius, mesh_.get())) {
            clearMesh();
            return false;
        }
        setUpAvoidance();
        // The new crowd knows nobody. Joining at the stored position also sends a destination set
        // earlier, even one set before there was a mesh.
        for (auto& [id, agent] : agents_) join(agent, agent.position);
        return true;
    }

    void clear() override {
        agents_.clear();
        clearMesh();
    }

    // Empty means no full path: there is no mesh, one end is too far from it, or the search
    // stopped short of the goal. Otherwise the corners run between the snapped ends, which can
    // differ from the points asked for.
    std::vector<Vec3> findPath(const Vec3& from, const Vec3& to) const override {
        std::vector<Vec3> corners;
        if (!query_) return corners;
        dtPolyRef start = 0, end = 0;
        float startPoint[3], endPoint[3];
        if (!nearest(from, snapReach, snapHeight, start, startPoint) ||
            !nearest(to, targetReach, targetHeight, end, endPoint))
            return corners;
        dtPolyRef polys[maxPathPolys];
        int polyCount = 0;
        const dtStatus status = query_->findPath(start, end, startPoint, endPoint, &filter_, polys,
                                                 &polyCount, maxPathPolys);
        if (dtStatusFailed(status) || (status & DT_PARTIAL_RESULT) || polyCount == 0)
            return corners;
        float points[maxPathPolys * 3];
        int pointCount = 0;
        query_->findStraightPath(startPoint, endPoint, polys, polyCount, points, nullptr, nullptr,
                                 &pointCount, maxPathPolys);
        // Corners lie as packed triples of floats, so corner 2 starts at points[6].
        for (int i = 0; i < pointCount; ++i) corners.push_back(toVec(&points[i * 3]));
        return corners;
    }

    std::optional<Vec3> nearestPoint(const Vec3& point, float reach,
                                     float height) const override {
        dtPolyRef ref = 0;
        float found[3];
        if (!nearest(point, reach, height, ref, found)) return std::nullopt;
        return toVec(found);
    }

    // The id is valid even when the position is off the mesh: the agent is kept outside the crowd,
    // and a later place or build can bring it in. A position that is not finite becomes the
    // origin.
    AgentId addAgent(const Vec3& position, const AgentSettings& settings) override {
        const AgentId id = nextId_++;
        Agent& agent = agents_[id];
        agent.settings = settings;
        agent.position = isFinite(position) ? position : Vec3(0.0f);
        join(agent, agent.position);
        return id;
    }

    void removeAgent(AgentId id) override {
        auto it = agents_.find(id);
        if (it == agents_.end()) return;
        leave(it->second);
        agents_.erase(it);
    }

    // Outside the crowd the settings are only stored, and join reads them on entry. Inside it this
    // restores the full top speed, which the next update lowers again if the agent is braking.
    void setSettings(AgentId id, const AgentSettings& settings) override {
        Agent* agent = find(id);
        if (!agent) return;
        agent->settings = settings;
        if (agent->crowdIndex >= 0) {
            const dtCrowdAgentParams params = paramsOf(settings);
            crowd_->updateAgentParameters(agent->crowdIndex, &params);
        }
    }

    void setDestination(AgentId id, const Vec3& destination) override {
        Agent* agent = find(id);
        if (!agent || !isFinite(destination)) return;
        agent->destination = destination;
        // Must be cleared before request, which sends no target for an agent that has arrived;
        // otherwise one resting at its old goal would not set off.
        agent->arrived = false;
        request(*agent);
    }

    // Small differences are left alone so that the agent keeps its speed and planned path. With
    // the tolerance of 0.5, a body 0.3 aside changes nothing, while one 0.6 aside makes the agent
    // leave and join again there, at rest. If the new spot is off the mesh the agent ends outside
    // the crowd, and the next call tries again.
    void place(AgentId id, const Vec3& position) override {
        Agent* agent = find(id);
        if (!agent || !isFinite(position)) return;
        agent->position = position;
        if (agent->crowdIndex >= 0) {
            const Vec3 at = toVec(crowd_->getAgent(agent->crowdIndex)->npos);
            if (horizontalDistance(at, position) < pushTolerance &&
                std::abs(at.y - position.y) < snapHeight)
                return;
            leave(*agent);
        }
        join(*agent, position);
    }

    AgentState state(AgentId id) const override {
        AgentState out;
        auto it = agents_.find(id);
        if (it == agents_.end()) return out;
        const Agent& agent = it->second;
        out.path = agent.path;
        out.position = agent.position;
        if (agent.crowdIndex < 0) return out;
        // Complete from request only says that the target lies on the mesh. Whether the path gets
        // there is known once the crowd has planned it, so partial is read only when the target
        // state is valid.
        const dtCrowdAgent* a = crowd_->getAgent(agent.crowdIndex);
        out.position = toVec(a->npos);
        out.velocity = toVec(a->vel);
        out.onMesh = a->state == DT_CROWDAGENT_STATE_WALKING;
        if (agent.path == PathStatus::Complete && a->targetState == DT_CROWDAGENT_TARGET_VALID &&
            a->partial)
            out.path = PathStatus::Partial;
        return out;
    }

    // Holding comes before the crowd's step so that the speed limit already applies to it. The
    // positions are copied afterwards because a later build joins the agents from them.
    void update(float seconds) override {
        if (!crowd_ || seconds <= 0.0f) return;
        for (auto& [id, agent] : agents_) holdAtStoppingDistance(agent);
        crowd_->update(seconds, nullptr);
        for (auto& [id, agent] : agents_)
            if (agent.crowdIndex >= 0) agent.position = toVec(crowd_->getAgent(agent.crowdIndex)->npos);
    }

private:
    // A body this far from where its agent stands was pushed: the agent starts again there.
    static constexpr float pushTolerance = 0.5f;

    struct Agent {
        AgentSettings settings;
        Vec3 position{0.0f};
        int crowdIndex = -1;
        std::optional<Vec3> destination;
        PathStatus path = PathStatus::Idle;
        bool arrived = false;
    };

    Agent* find(AgentId id) {
        auto it = agents_.find(id);
        return it == agents_.end() ? nullptr : &it->second;
    }

    // The extents reach out both ways from the point: 2 and 4 search a box 4 wide and 8 high.
    // Detour reports success with a zero reference when the box holds no polygon, hence the last
    // test. The outputs mean something only when this returns true.
    bool nearest(const Vec3& point, float reach, float height, dtPolyRef& ref,
                 float* found) const {
        if (!query_ || !isFinite(point)) return false;
        const float extents[3] = {reach, height, reach};
        ref = 0;
        if (dtStatusFailed(query_->findNearestPoly(&point.x, extents, &filter_, &ref, found)))
            return false;
        return ref != 0;
    }

    static dtCrowdAgentParams paramsOf(const AgentSettings& s) {
        // Radius is held to the largest one the crowd was set up for. The ranges grow with it: a
        // radius of 0.6 looks for neighbours within 7.2 and shortens its path within 18.
        dtCrowdAgentParams p{};
        p.radius = std::clamp(s.radius, 0.05f, maxAgentRadius);
        p.height = std::max(s.height, 0.1f);
        p.maxAcceleration = std::max(s.acceleration, 0.0f);
        p.maxSpeed = std::max(s.maxSpeed, 0.0f);
        p.collisionQueryRange = p.radius * 12.0f;
        p.pathOptimizationRange = p.radius * 30.0f;
        p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS |
                        DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE |
                        DT_CROWD_SEPARATION;
        p.obstacleAvoidanceType = 0;
        p.separationWeight = 2.0f;
        p.queryFilterType = 0;
        return p;
    }

    // Changes slot 0, the one paramsOf selects through obstacleAvoidanceType; the two must stay in
    // step. Values not set here keep the crowd's defaults.
    void setUpAvoidance() {
        // A coarse sampling: enough to pass each other, cheap for a full level of enemies.
        dtObstacleAvoidanceParams avoid = *crowd_->getObstacleAvoidanceParams(0);
        avoid.velBias = 0.5f;
        avoid.adaptiveDivs = 5;
        avoid.adaptiveRings = 2;
        avoid.adaptiveDepth = 1;
        crowd_->setObstacleAvoidanceParams(0, &avoid);
    }

    // The agent must hold no crowd slot on entry, since its index is overwritten at once and an
    // old slot would stay taken. place calls leave first, and clearMesh resets the indices before
    // build gets here.
    void join(Agent& agent, const Vec3& position) {
        agent.crowdIndex = -1;
        dtPolyRef ref = 0;
        float onMesh[3];
        if (!crowd_ || !nearest(position, snapReach, snapHeight, ref, onMesh)) return;
        const dtCrowdAgentParams params = paramsOf(agent.settings);
        agent.crowdIndex = crowd_->addAgent(onMesh, &params);
        if (agent.crowdIndex < 0) return;
        agent.position = toVec(onMesh);
        // A fresh slot has no target, so the remembered destination is sent again.
        if (agent.destination) request(agent);
    }

    // The index is forgotten because the crowd may give the freed slot to another agent.
    void leave(Agent& agent) {
        if (agent.crowdIndex >= 0 && crowd_) crowd_->removeAgent(agent.crowdIndex);
        agent.crowdIndex = -1;
    }

    void request(Agent& agent) {
        if (!agent.destination) return;
        dtPolyRef ref = 0;
        float target[3];
        if (!nearest(*agent.destination, targetReach, targetHeight, ref, target)) {
            agent.path = PathStatus::None;
            // Without this the agent would go on walking to its previous target although the new
            // one cannot be reached.
            if (agent.crowdIndex >= 0) crowd_->resetMoveTarget(agent.crowdIndex);
            return;
        }
        agent.path = PathStatus::Complete;
        if (agent.crowdIndex >= 0 && !agent.arrived)
            crowd_->requestMoveTarget(agent.crowdIndex, ref, target);
    }

    // The crowd walks on to the very point: stopping short of it is decided here, braking
    // in time to halt at the stopping distance.
    void holdAtStoppingDistance(Agent& agent) {
        // The speed limit is the highest from which the agent can still halt in the distance left,
        // v = sqrt(2 * a * d). With acceleration 8, top speed 3.5 and stopping distance 0 (raised
        // to 0.05): at 1.05 from the destination the formula gives 4, so 3.5 stands; at 0.3 it
        // gives 2, and at 0.05 or less 0.
        if (agent.crowdIndex < 0 || !agent.destination || agent.path == PathStatus::None) return;
        const dtCrowdAgent* a = crowd_->getAgent(agent.crowdIndex);
        const float left = horizontalDistance(toVec(a->npos), *agent.destination) -
                           std::max(agent.settings.stoppingDistance, 0.05f);
        const bool within = left <= 0.0f;
        if (within && !agent.arrived) {
            agent.arrived = true;
            crowd_->resetMoveTarget(agent.crowdIndex);
        } else if (!within && agent.arrived) {
            // The agent was moved out of its stopping distance, or that distance shrank. The flag
            // goes first, as request would otherwise send nothing.
            agent.arrived = false;
            request(agent);
        }
        dtCrowdAgentParams params = a->params;
        const float braking = std::sqrt(2.0f * std::max(agent.settings.acceleration, 0.0f) *
                                        std::max(left, 0.0f));
        params.maxSpeed = std::min(std::max(agent.settings.maxSpeed, 0.0f), braking);
        if (params.maxSpeed != a->params.maxSpeed)
            crowd_->updateAgentParameters(agent.crowdIndex, &params);
    }

    // The crowd and the query hold plain pointers to the mesh, so they are freed before it. The
    // indices belonged to the freed crowd and must not reach the next one.
    void clearMesh() {
        crowd_.reset();
        query_.reset();
        mesh_.reset();
        for (auto& [id, agent] : agents_) agent.crowdIndex = -1;
    }

    // Members are destroyed in reverse order, so declaring the mesh first keeps it alive until the
    // query and crowd are gone.
    NavMeshPtr mesh_;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
    // A default filter accepts any polygon with at least one flag set and refuses flag 0, which is
    // why buildNavMesh must mark walkable polygons.
    dtQueryFilter filter_;
    // Ordered by id, so every walk over the agents is the same on every run.
    std::map<AgentId, Agent> agents_;
    AgentId nextId_ = 1;
};

}  // namespace

std::unique_ptr<Navigator> makeDetourNavigator() { return std::make_unique<DetourNavigator>(); }

}  // namespace platform
