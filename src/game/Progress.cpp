/*
 * Keeps stored progress and vehicle numbers in range as they are read and stepped. Levels clamp to
 * the nearest end, while a vehicle number out of range falls back to 1: a stored 14 plays level 10
 * but names vehicle 1.
 */
#include "game/Progress.h"

#include <algorithm>

#include "game/PreferenceKeys.h"
#include "platform/store/PreferenceStore.h"

namespace game {

int playableLevel(int storedLevel) { return std::clamp(storedLevel, 1, levelCount); }

int playableVehicle(int storedVehicle) {
    return storedVehicle >= 1 && storedVehicle <= vehicleCount ? storedVehicle : 1;
}

int nextProgress(int level) { return std::clamp(level + 1, 1, levelCount + 1); }

int unlockedLevels(platform::PreferenceStore& store) {
    return std::clamp(store.getInt(keys::totalLevels, 1), 1, levelCount + 1);
}

void unlockAfterWin(platform::PreferenceStore& store, int played) {
    const int unlocked = unlockedLevels(store);
    if (unlocked == played) store.setInt(keys::totalLevels, nextProgress(unlocked));
}

}  // namespace game
