/*
 * Gives physics a box shape whose size starts at 1 on each axis.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
public:
    static void describe(ClassBuilder<BoxCollider>& c);

    Vec3 size{1.0f};

    ColliderShape shape() const override { return BoxShape{size}; }
};

}  // namespace platform
