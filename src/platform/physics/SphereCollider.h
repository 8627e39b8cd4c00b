/*
 * Gives a collider its sphere shape, built from the current radius on each call.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace platform {

class SphereCollider : public Collider {
public:
    static void describe(ClassBuilder<SphereCollider>& c);

    float radius = 0.5f;

    ColliderShape shape() const override { return SphereShape{radius}; }
};

}  // namespace platform
