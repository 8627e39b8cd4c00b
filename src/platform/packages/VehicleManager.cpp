/*
 * Switches the listed vehicles off at start-up, then the chosen one on, and keeps it for
 * selected().
 */
#include "platform/packages/VehicleManager.h"

#include "platform/core/ClassBuilder.h"
#include "platform/core/SceneObject.h"

namespace platform {

void VehicleManager::start() {
    for (auto& vehicle : vehicles)
        if (SceneObject* v = vehicle.get()) v->setActive(false);
    if (vehicles.empty()) return;
    const int number = startingVehicle ? startingVehicle(engine()) : 1;
    // The list is not empty here, so entry 0 exists: of three vehicles, number 3 gives entry 2,
    // number 4 entry 0.
    selected_ = vehicles[entryFor(number, vehicles.size())];
    if (SceneObject* v = selected_.get()) v->setActive(true);
}

void VehicleManager::describe(ClassBuilder<VehicleManager>& c) {
    c.field("vehicles", &VehicleManager::vehicles);
}

}  // namespace platform
