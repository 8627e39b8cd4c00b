/*
 * Binds the overlay's object reference to the field name `followedPlayer`, and does nothing else.
 */
#include "platform/packages/MinimapOverlay.h"

#include "platform/core/ClassBuilder.h"

namespace platform {

void MinimapOverlay::describe(ClassBuilder<MinimapOverlay>& c) {
    c.field("followedPlayer", &MinimapOverlay::followedPlayer);
}

}  // namespace platform
