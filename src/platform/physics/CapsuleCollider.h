#pragma once
#include "platform/physics/Collider.h"

namespace platform {

// Upright along its object's y axis; `height` is the whole length, both rounded ends included.
class CapsuleCollider : public Collider {
public:
    static void describe(ClassBuilder<CapsuleCollider>& c);

    float radius = 0.5f;
    float height = 2.0f;

    ColliderShape shape() const override { return CapsuleShape{radius, height}; }
};

}  // namespace platform
