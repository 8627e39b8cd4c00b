#pragma once

namespace game {

inline constexpr int levelCount = 10;
inline constexpr int vehicleCount = 10;

// The level a stored "CurrentLevel" plays. After the last level is won the store holds 11:
// the last level replays. Zero or below plays level 1. Every reader of the level goes
// through here, so no per-level array is ever indexed out of range.
int playableLevel(int storedLevel);

// The garage vehicle a stored "SelectedBus" names; anything outside 1 to 10 is vehicle 1.
int playableVehicle(int storedVehicle);

// The next "CurrentLevel" or "totalLevels" after LEVEL: one more, never beyond 11.
int nextProgress(int level);

}  // namespace game
