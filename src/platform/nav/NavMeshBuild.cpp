/*
 * Carves level triangles into a Detour mesh of a single tile. Recast turns them into voxels, keeps
 * the ground a walker fits on, and traces that into regions, contours, polygons and finer height
 * detail, which are then packed into Detour's own format. Each stage reads the one before it, and
 * a stage that fails ends the build with a null mesh while the smart pointers free what was made.
 */
#include "platform/nav/NavMeshBuild.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <memory>
#include <vector>

namespace platform {

void NavMeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

namespace {

// The free function is part of the type, so the deleter carries no state and cannot be paired with
// the wrong object at run time.
template <class T, void (*Free)(T*)>
struct RecastFree {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RecastFree<rcHeightfield, rcFreeHeightField>>;
using Compact = std::unique_ptr<rcCompactHeightfield,
                                RecastFree<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, RecastFree<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RecastFree<rcPolyMesh, rcFreePolyMesh>>;
using Detail = std::unique_ptr<rcPolyMeshDetail, RecastFree<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Six is the most vertices Detour allows in one polygon.
constexpr int vertsPerPoly = 6;
constexpr unsigned short walkableFlag = 1;

struct Cells {
    int height;
    int climb;
    int radius;
};

// Rounding goes against the walker: height and radius up, climb down. With the default settings a
// height of 2.0 is 10 cells, a climb of 0.5 is 2 cells (0.4 units), and a radius of 0.6 is 2 cells
// (1.0 unit).
Cells cellsOf(const NavMeshSettings& s) {
    return Cells{static_cast<int>(std::ceil(s.agentHeight / s.cellHeight)),
                 static_cast<int>(std::floor(s.maxClimb / s.cellHeight)),
                 static_cast<int>(std::ceil(s.agentRadius / s.cellSize))};
}

// The voxel steps: solid ground, then the open ground a walker fits on.
Compact walkableGround(rcContext& ctx, const NavGeometry& g, const NavMeshSettings& s,
                       const Cells& cells) {
    // Recast reads the vertices as a flat run of floats, so Vec3 must be three packed floats and
    // the list must not be empty; buildNavMesh has checked the latter.
    const float* verts = &g.vertices[0].x;
    const int vertexCount = static_cast<int>(g.vertices.size());
    const int triangleCount = static_cast<int>(g.triangles.size() / 3);
    int width = 0, depth = 0;
    rcCalcGridSize(&g.boundsMin.x, &g.boundsMax.x, s.cellSize, &width, &depth);
    Heightfield solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, width, depth, &g.boundsMin.x,
                                       &g.boundsMax.x, s.cellSize, s.cellHeight))
        return nullptr;
    // Area 0 means not walkable, and the marking step raises only triangles within the slope
    // limit. Steeper ones are still rasterized, so they stand as obstacles.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), 0);
    rcMarkWalkableTriangles(&ctx, s.maxSlopeDegrees, verts, vertexCount, g.triangles.data(),
                            triangleCount, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts, vertexCount, g.triangles.data(), areas.data(),
                              triangleCount, *solid, cells.climb))
        return nullptr;
    // The first filter makes low steps walkable and the next two only take ground away, at ledges
    // and under low ceilings. Run last, it could give back spans the others had removed.
    rcFilterLowHangingWalkableObstacles(&ctx, cells.climb, *solid);
    rcFilterLedgeSpans(&ctx, cells.height, cells.climb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cells.height, *solid);
    Compact open(rcAllocCompactHeightfield());
    if (!open || !rcBuildCompactHeightfield(&ctx, cells.height, cells.climb, *solid, *open))
        return nullptr;
    // Shrinks the ground by the walker's radius, so that a path for the agent's centre keeps its
    // body clear of walls and edges.
    if (!rcErodeWalkableArea(&ctx, cells.radius, *open)) return nullptr;
    return open;
}

}  // namespace

NavMeshPtr buildNavMesh(const NavGeometry& g, const NavMeshSettings& s) {
    if (g.triangles.empty() || g.vertices.empty()) return nullptr;
    rcContext ctx(false);
    const Cells cells = cellsOf(s);
    // The region step after this drops isolated patches under 64 cells, 16 square units at the
    // default cell size, and tries to merge regions under 400 cells into their neighbours.
    Compact open = walkableGround(ctx, g, s, cells);
    // Monotone regions: a level is built at load, so speed wins over the shape of regions.
    if (!open || !rcBuildRegionsMonotone(&ctx, *open, 0, 8 * 8, 20 * 20)) return nullptr;
    Contours contours(rcAllocContourSet());
    // Edge length is counted in cells: 12 units at a cell size of 0.5 are 24.
    const int maxEdge = static_cast<int>(12.0f / s.cellSize);
    if (!contours || !rcBuildContours(&ctx, *open, 1.3f, maxEdge, *contours)) return nullptr;
    PolyMesh polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&ctx, *contours, vertsPerPoly, *polys)) return nullptr;
    Detail detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&ctx, *polys, *open, s.cellSize * 6.0f,
                                          s.cellHeight, *detail))
        return nullptr;
    if (polys->npolys == 0) return nullptr;
    // Polygons come out of Recast with flag 0, which the navigator's filters refuse; without this
    // loop the mesh would load but no path could be found on it.
    for (int i = 0; i < polys->npolys; ++i)
        polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? walkableFlag : 0;

    // These are plain pointers into polys and detail, which must live until dtCreateNavMeshData
    // has packed them.
    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Walker sizes are in world units here, not in the cells used for the voxel steps.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.maxClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = s.cellSize;
    params.ch = s.cellHeight;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return nullptr;
    NavMeshPtr mesh(dtAllocNavMesh());
    // The flag makes the mesh own the data once init succeeds. When it fails, the data is still
    // this function's to free.
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return nullptr;
    }
    return mesh;
}

}  // namespace platform
