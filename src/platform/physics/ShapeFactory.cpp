/*
 * Turns a collider's description and its object's scale into a Bullet collision shape. makeShape
 * picks the builder by the alternative that the variant holds, and each builder applies the scale
 * to the sizes itself, so the finished shape needs no scaling in Bullet. Box, sphere and capsule
 * sizes pass through one lower limit and yield a shape; the mesh builder is the one that can
 * return null.
 */
#include "platform/physics/ShapeFactory.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletConvert.h"

namespace platform {

namespace {

constexpr float smallestSize = 0.001f;
constexpr float defaultMargin = 0.04f;

float usable(float size) {
    return std::isfinite(size) && size > smallestSize ? size : smallestSize;
}

// Keeps the mesh alive as long as the shape that reads it.
struct TriangleStorage {
    std::unique_ptr<btTriangleMesh> mesh;
};
// The order of the bases matters: the storage is built before the Bullet shape that reads its mesh
// and destroyed after it.
class MeshOwningShape : private TriangleStorage, public btBvhTriangleMeshShape {
public:
    explicit MeshOwningShape(std::unique_ptr<btTriangleMesh> filled)
        : TriangleStorage{std::move(filled)}, btBvhTriangleMeshShape(mesh.get(), true) {}
};

std::unique_ptr<btCollisionShape> makeBox(const BoxShape& box, const Vec3& scale) {
    // The absolute value lets a mirrored object, whose scale is negative, keep its full size. The
    // limit applies to the whole side, before it is halved.
    const Vec3 half(usable(std::abs(box.size.x * scale.x)) / 2.0f,
                    usable(std::abs(box.size.y * scale.y)) / 2.0f,
                    usable(std::abs(box.size.z * scale.z)) / 2.0f);
    auto shape = std::make_unique<btBoxShape>(toBullet(half));
    // A thin wall keeps its thickness: the margin never exceeds a fifth of it.
    shape->setMargin(std::min(defaultMargin, 0.2f * std::min({half.x, half.y, half.z})));
    return shape;
}

float largestOf(float a, float b) { return std::max(std::abs(a), std::abs(b)); }

std::unique_ptr<btCollisionShape> makeSphere(const SphereShape& sphere, const Vec3& scale) {
    // A sphere cannot be stretched, so the largest axis decides: a scale of (1, -3, 2) triples the
    // radius.
    const float factor = std::max(largestOf(scale.x, scale.y), std::abs(scale.z));
    return std::make_unique<btSphereShape>(usable(sphere.radius * factor));
}

std::unique_ptr<btCollisionShape> makeCapsule(const CapsuleShape& capsule, const Vec3& scale) {
    const float radius = usable(capsule.radius * largestOf(scale.x, scale.z));
    const float height = usable(capsule.height * std::abs(scale.y));
    // Bullet wants the length between the centres of the caps, not the full height. A radius of
    // 0.5 and a height of 2 leave 1; a height of 0.8 would leave -0.2 and becomes 0, which is a
    // sphere.
    return std::make_unique<btCapsuleShape>(radius, std::max(height - 2.0f * radius, 0.0f));
}

std::unique_ptr<btCollisionShape> makeMesh(const MeshShape& mesh, const Vec3& scale,
                                           std::string& problem) {
    const auto& vertices = *mesh.vertices;
    const auto& indices = *mesh.triangles;
    auto inRange = [&](int i) { return i >= 0 && static_cast<std::size_t>(i) < vertices.size(); };
    auto storage = std::make_unique<btTriangleMesh>();
    int usableTriangles = 0;
    // One or two indices left over at the end are ignored: seven indices give two triangles.
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        // A triangle with a bad index is left out by itself; the rest of the mesh still counts.
        if (!inRange(indices[t]) || !inRange(indices[t + 1]) || !inRange(indices[t + 2])) continue;
        storage->addTriangle(toBullet(vertices[indices[t]] * scale),
                             toBullet(vertices[indices[t + 1]] * scale),
                             toBullet(vertices[indices[t + 2]] * scale));
        ++usableTriangles;
    }
    if (usableTriangles == 0) {
        problem = "has no triangle with vertex indices in range";
        return nullptr;
    }
    return std::make_unique<MeshOwningShape>(std::move(storage));
}

}  // namespace

std::unique_ptr<btCollisionShape> makeShape(const ColliderShape& shape, const Vec3& scale,
                                            std::string& problem) {
    return std::visit(
        [&](const auto& s) -> std::unique_ptr<btCollisionShape> {
            using S = std::decay_t<decltype(s)>;
            // Branches for other types are discarded at compile time. PROBLEM goes to the mesh
            // builder alone, so the other shapes leave it as it was.
            if constexpr (std::is_same_v<S, BoxShape>) return makeBox(s, scale);
            if constexpr (std::is_same_v<S, SphereShape>) return makeSphere(s, scale);
            if constexpr (std::is_same_v<S, CapsuleShape>) return makeCapsule(s, scale);
            if constexpr (std::is_same_v<S, MeshShape>) return makeMesh(s, scale, problem);
        },
        shape);
}

}  // namespace platform
