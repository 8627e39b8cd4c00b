/*
 * Gathers the world-space triangles of still colliders that reach into a box and has the navigator
 * build its mesh from them at start. Mesh colliders give their own triangles; other shapes are
 * stood in for by boxes. With a tag set, the build goes ahead if an object of that tag has its
 * position inside the box.
 */
#include "platform/nav/NavMeshSurface.h"

#include <array>
#include <limits>
#include <variant>

#include "platform/core/ClassBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/Navigation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Finite.h"

namespace platform {
namespace {

// A box's six faces as twelve triangles over its corners 0..7 (bit 0 x, bit 1 y, bit 2 z).
constexpr std::array<int, 36> boxTriangles = {0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5,
                                              0, 1, 5, 0, 5, 4, 2, 6, 7, 2, 7, 3,
                                              0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6};

// The collider's shape in its own frame, as a box where it is not a mesh.
Vec3 halfExtents(const ColliderShape& shape) {
    // A sphere becomes the cube around it and a capsule an upright box: radius 0.5 and height 2
    // give half extents 0.5, 1, 0.5. Meshes never get here, since facesOf returns before the call.
    if (auto* box = std::get_if<BoxShape>(&shape)) return box->size * 0.5f;
    if (auto* sphere = std::get_if<SphereShape>(&shape)) return Vec3(sphere->radius);
    if (auto* capsule = std::get_if<CapsuleShape>(&shape))
        return Vec3(capsule->radius, capsule->height * 0.5f, capsule->radius);
    return Vec3(0.0f);
}

struct Faces {
    std::vector<Vec3> vertices;
    std::vector<int> triangles;
};

Faces facesOf(const Collider& collider) {
    const SceneObject& object = collider.object();
    const Vec3 position = object.position();
    const Quat rotation = object.rotation();
    const Vec3 scale = object.lossyScale();
    // The order matters: scale, then turn, then move. The collider's center is added before this,
    // so it is scaled and turned along with the shape.
    auto toWorld = [&](const Vec3& local) { return position + rotation * (scale * local); };
    Faces faces;
    const ColliderShape shape = collider.shape();
    if (auto* mesh = std::get_if<MeshShape>(&shape)) {
        for (const Vec3& v : *mesh->vertices) faces.vertices.push_back(toWorld(collider.center + v));
        const int count = static_cast<int>(mesh->vertices->size());
        const auto& tris = *mesh->triangles;
        // Triangles with an index outside the vertex list are skipped, as are one or two leftover
        // indices at the end. Vertices are kept even if unused, so the remaining indices still
        // fit.
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3)
            if (tris[i] >= 0 && tris[i + 1] >= 0 && tris[i + 2] >= 0 && tris[i] < count &&
                tris[i + 1] < count && tris[i + 2] < count)
                faces.triangles.insert(faces.triangles.end(), {tris[i], tris[i + 1], tris[i + 2]});
        return faces;
    }
    const Vec3 half = halfExtents(shape);
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the corner number pick the signs: corner 5 is binary 101, so +x, -y, +z.
        // boxTriangles relies on this numbering.
        const Vec3 local(corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                         corner & 4 ? half.z : -half.z);
        faces.vertices.push_back(toWorld(collider.center + local));
    }
    faces.triangles.assign(boxTriangles.begin(), boxTriangles.end());
    return faces;
}

// Compares the points' axis-aligned bounds with the box; touching counts. Being a test of bounds,
// it can accept a slanted shape whose faces miss the box.
bool overlaps(const std::vector<Vec3>& points, const Vec3& low, const Vec3& high) {
    Vec3 a(std::numeric_limits<float>::max()), b(std::numeric_limits<float>::lowest());
    for (const Vec3& p : points) {
        a = glm::min(a, p);
        b = glm::max(b, p);
    }
    return a.x <= high.x && b.x >= low.x && a.y <= high.y && b.y >= low.y && a.z <= high.z &&
           b.z >= low.z;
}

}  // namespace

void NavMeshSurface::describe(ClassBuilder<NavMeshSurface>& c) {
    c.field("center", &NavMeshSurface::center)
        .field("size", &NavMeshSurface::size)
        .field("buildNearTag", &NavMeshSurface::buildNearTag);
}

NavGeometry NavMeshSurface::collectGeometry() const {
    NavGeometry geometry;
    const Vec3 middle = object().position() + center;
    // The absolute value keeps boundsMin below boundsMax even where a size is negative.
    geometry.boundsMin = middle - glm::abs(size) * 0.5f;
    geometry.boundsMax = middle + glm::abs(size) * 0.5f;
    for (auto* collider : engine().findComponents<Collider>()) {
        // Bodies move; only what stays put is ground.
        if (collider->isTrigger || collider->attachedBody()) continue;
        Faces faces = facesOf(*collider);
        // A collider that reaches into the box is taken whole; its faces are not cut at the border
        // here.
        if (faces.vertices.empty() || !overlaps(faces.vertices, geometry.boundsMin,
                                                geometry.boundsMax))
            continue;
        bool finite = true;
        for (const Vec3& v : faces.vertices) finite = finite && isFinite(v);
        // One vertex that is not finite drops the whole collider, so no such value reaches the
        // navigator.
        if (!finite) continue;
        // Indices from facesOf start at 0 for each collider and must be shifted past the vertices
        // already gathered: after one box of 8 vertices, index 4 of the next becomes 12.
        const int first = static_cast<int>(geometry.vertices.size());
        geometry.vertices.insert(geometry.vertices.end(), faces.vertices.begin(),
                                 faces.vertices.end());
        for (int index : faces.triangles) geometry.triangles.push_back(first + index);
    }
    return geometry;
}

bool NavMeshSurface::holdsTaggedObject() const {
    const Vec3 middle = object().position() + center;
    const Vec3 half = glm::abs(size) * 0.5f;
    for (auto* tagged : engine().findAllWithTag(buildNearTag)) {
        // Tests the object's position, not its extent. With the default size the half height is
        // 20, so an object 30 above the middle is outside.
        const Vec3 offset = glm::abs(tagged->position() - middle);
        if (offset.x <= half.x && offset.y <= half.y && offset.z <= half.z) return true;
    }
    return false;
}

void NavMeshSurface::start() {
    auto* navigation = engine().service<Navigation>();
    // An empty tag builds without looking for an object. Leaving here keeps built_ false and the
    // navigator's present mesh untouched.
    if (!navigation || (!buildNearTag.empty() && !holdsTaggedObject())) return;
    built_ = navigation->navigator().build(collectGeometry());
}

}  // namespace platform
