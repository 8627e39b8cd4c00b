#pragma once
#include <vector>

#include "platform/physics/Collider.h"

namespace platform {

// Static level geometry: a triangle soup in its object's frame. It never joins a body
// (moving triangle meshes collide poorly); a script that moves its object moves it too.
class MeshCollider : public Collider {
public:
    static void describe(ClassBuilder<MeshCollider>& c);

    std::vector<Vec3> vertices;
    std::vector<int> triangles;  // three indices into `vertices` per triangle

    ColliderShape shape() const override { return MeshShape{&vertices, &triangles}; }
    bool joinsBodies() const override { return false; }
};

}  // namespace platform
