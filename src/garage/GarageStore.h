#pragma once
#include <optional>

namespace platform {
class PreferenceStore;
}

namespace game {

// Saved cash and ownership, read and written the same way by the garage, the chest and
// the reward cards.

// Adds AMOUNT (negative to spend) to "UserCash" in one step; returns the new balance. The
// balance saturates: never below 0, never past the int range.
int addCash(platform::PreferenceStore& store, int amount);

// The lowest-numbered vehicle from 2 to 10 whose ownership key holds 0; none when every
// vehicle is owned. Keys holding anything but 0 or 1 are passed over.
std::optional<int> lowestLockedVehicle(const platform::PreferenceStore& store);

}  // namespace game
