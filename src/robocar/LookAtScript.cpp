/*
 * Picks the vehicle to face once, at start, then turns toward wherever it is on each frame.
 */
#include "robocar/LookAtScript.h"

#include "game/PreferenceKeys.h"
#include "platform/core/ClassBuilder.h"
#include "platform/packages/VehicleManager.h"
#include "platform/store/PreferenceStore.h"

namespace game {

void LookAtScript::describe(platform::ClassBuilder<LookAtScript>& c) {
    c.field("Target", &LookAtScript::Target).field("handler", &LookAtScript::handler);
}

void LookAtScript::start() {
    const GameplayHandlerScript* level = handler.get();
    // An empty list has no entry to index, so Target then keeps whatever it already held.
    if (!level || level->Vehicles.empty()) return;
    // A "SelectedBus" that names no vehicle (never written, 0, past the list) faces vehicle 1.
    const int selected = store().getInt(keys::SelectedBus, 0);
    Target = level->Vehicles[platform::VehicleManager::entryFor(selected, level->Vehicles.size())];
}

void LookAtScript::update() {
    const platform::SceneObject* target = Target.get();
    if (!target) return;
    // When no facing can be worked out, the object keeps its last rotation.
    if (auto facing = platform::lookRotation(target->position() - gameObject().position()))
        gameObject().setRotation(*facing);
}

}  // namespace game
