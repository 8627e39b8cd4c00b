/*
 * Registers the shortcut's key as a described field and declares its use of PointerInput.
 */
#include "platform/ui/KeyShortcut.h"

#include "platform/core/ClassBuilder.h"
#include "platform/ui/PointerInput.h"

namespace platform {

void KeyShortcut::describe(ClassBuilder<KeyShortcut>& c) {
    c.field("key", &KeyShortcut::key).uses<PointerInput>();
}

}  // namespace platform
