/*
 * Swaps the level intro for the objective dialog in a single call.
 */
#include "flow/ObjectiveScript.h"

#include "platform/core/ClassBuilder.h"

namespace game {

void ObjectiveScript::describe(platform::ClassBuilder<ObjectiveScript>& c) {
    c.field("SkipButtton", &ObjectiveScript::SkipButtton)
        .field("ObjectiveDia", &ObjectiveScript::ObjectiveDia)
        .op("EventCall", &ObjectiveScript::EventCall);
}

void ObjectiveScript::EventCall() {
    platform::setActive(SkipButtton, false);
    platform::setActive(ObjectiveDia, true);
    // This switches off the script's own object, so it comes after the other two are set.
    gameObject().setActive(false);
}

}  // namespace game
