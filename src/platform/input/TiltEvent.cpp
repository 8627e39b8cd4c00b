/*
 * Registers the list of bindings as a field of the class.
 */
#include "platform/input/TiltEvent.h"

#include "platform/core/ClassBuilder.h"

namespace platform {

void TiltEvent::describe(ClassBuilder<TiltEvent>& c) { c.field("bindings", &TiltEvent::bindings); }

}  // namespace platform
