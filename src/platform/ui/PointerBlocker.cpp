/*
 * Registers the blocker's wholeScreen flag as a described field under the same name.
 */
#include "platform/ui/PointerBlocker.h"

#include "platform/core/ClassBuilder.h"

namespace platform {

void PointerBlocker::describe(ClassBuilder<PointerBlocker>& c) {
    c.field("wholeScreen", &PointerBlocker::wholeScreen);
}

}  // namespace platform
