/*
 * Binds the effect's tunable number to the field name `multiplier`, and does nothing else.
 */
#include "platform/packages/ExplosionEffect.h"

#include "platform/core/ClassBuilder.h"

namespace platform {

void ExplosionEffect::describe(ClassBuilder<ExplosionEffect>& c) {
    c.field("multiplier", &ExplosionEffect::multiplier);
}

}  // namespace platform
