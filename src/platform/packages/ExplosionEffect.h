#pragma once
#include "platform/core/Component.h"

namespace platform {

// The size of an explosion effect: how far the explosion reaches scales with `multiplier`
// (1: the effect as made; 0: it reaches nothing).
class ExplosionEffect : public Component {
public:
    static void describe(ClassBuilder<ExplosionEffect>& c);
    float multiplier = 1.0f;
};

}  // namespace platform
