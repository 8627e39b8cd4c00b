#pragma once

namespace platform {
class PreferenceStore;
}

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

// The levels a stored "totalLevels" unlocks, 1 to 11: level 1 is always open, and a value out
// of range (0, or a damaged file's) counts as the nearest one, so it heals on the next win.
// Every reader of "totalLevels" goes through here.
int unlockedLevels(platform::PreferenceStore& store);

// The win of PLAYED (a playable level) unlocks the next level when PLAYED is the highest
// unlocked one.
void unlockAfterWin(platform::PreferenceStore& store, int played);

}  // namespace game
