#pragma once
#include <variant>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class RigidBody;

struct BoxShape {
    Vec3 size;
};
struct SphereShape {
    float radius;
};
// Upright along the object's y axis; the height counts both rounded ends.
struct CapsuleShape {
    float radius;
    float height;
};
struct MeshShape {
    const std::vector<Vec3>* vertices;
    const std::vector<int>* triangles;  // three vertex indices per triangle
};
// A collider's shape in its object's frame, before the object's scale.
using ColliderShape = std::variant<BoxShape, SphereShape, CapsuleShape, MeshShape>;

// A shape that takes part in physics, placed at `center` in its object's frame. A collider
// joins the compound of the body it is attached to; without one it is static geometry. A
// trigger volume stays a shape of its own that follows its object, on its object's layer.
// It takes its shape, size, trigger flag and its object's scale when it joins the world
// (at the first physics step or query after it is enabled); re-enable it to change them.
class Collider : public Component {
public:
    Vec3 center{0.0f};
    bool isTrigger = false;

    virtual ColliderShape shape() const = 0;
    // Static level geometry never joins a body, even on an object that carries one.
    virtual bool joinsBodies() const { return true; }

    // The body that moves this collider: the nearest RigidBody on its object or an
    // ancestor, when that body is active and enabled; none for static geometry.
    RigidBody* attachedBody() const;

    void onEnable() override;
    void onDisable() override;

protected:
    template <class T>
    static void describeCommon(ClassBuilder<T>& c) {
        c.field("center", static_cast<Vec3 T::*>(&Collider::center))
            .field("isTrigger", static_cast<bool T::*>(&Collider::isTrigger));
    }
};

}  // namespace platform
