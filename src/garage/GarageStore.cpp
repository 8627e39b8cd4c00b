/*
 * Reads and writes saved cash and ownership straight through the preference store, keeping no copy
 * of its own.
 */
#include "garage/GarageStore.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/PreferenceKeys.h"
#include "game/Progress.h"
#include "platform/store/PreferenceStore.h"

namespace game {

int addCash(platform::PreferenceStore& store, int amount) {
    // Summed in 64 bits so that nothing overflows before the clamp: 100 with -300 gives -200,
    // stored as 0.
    const std::int64_t sum = std::int64_t{store.getInt(keys::UserCash, 0)} + amount;
    const int balance =
        static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
    store.setInt(keys::UserCash, balance);
    return balance;
}

std::optional<int> lowestLockedVehicle(const platform::PreferenceStore& store) {
    for (int vehicle = 2; vehicle <= vehicleCount; ++vehicle)
        if (store.getInt(keys::busStatus(vehicle), 0) == 0) return vehicle;
    return std::nullopt;
}

}  // namespace game
