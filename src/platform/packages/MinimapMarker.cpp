/*
 * Binds the marker's flag to the field name `markerActive`, and does nothing else.
 */
#include "platform/packages/MinimapMarker.h"

#include "platform/core/ClassBuilder.h"

namespace platform {

void MinimapMarker::describe(ClassBuilder<MinimapMarker>& c) {
    c.field("markerActive", &MinimapMarker::markerActive);
}

}  // namespace platform
