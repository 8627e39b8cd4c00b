#include "garage/GarageStore.h"

#include "game/PreferenceKeys.h"
#include "game/Progress.h"
#include "platform/store/PreferenceStore.h"

namespace game {

int addCash(platform::PreferenceStore& store, int amount) {
    const int balance = store.getInt(keys::UserCash, 0) + amount;
    store.setInt(keys::UserCash, balance);
    return balance;
}

std::optional<int> lowestLockedVehicle(const platform::PreferenceStore& store) {
    for (int vehicle = 2; vehicle <= vehicleCount; ++vehicle)
        if (store.getInt(keys::busStatus(vehicle), 0) == 0) return vehicle;
    return std::nullopt;
}

}  // namespace game
