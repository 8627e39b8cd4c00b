#pragma once
// Internal to the navigator: carving a walkable mesh from triangles.
#include <memory>

#include "platform/nav/Navigator.h"

class dtNavMesh;

namespace platform {

// The largest walker the mesh is carved for, and the ground it may walk.
struct NavMeshSettings {
    float cellSize = 0.5f;
    float cellHeight = 0.2f;
    float agentRadius = 0.6f;
    float agentHeight = 2.0f;
    float maxClimb = 0.5f;
    float maxSlopeDegrees = 45.0f;
};

struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const;
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

// None when the geometry holds no walkable ground.
NavMeshPtr buildNavMesh(const NavGeometry& geometry, const NavMeshSettings& settings);

}  // namespace platform
