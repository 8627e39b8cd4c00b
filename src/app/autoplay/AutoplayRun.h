#pragma once
#include <filesystem>
#include <optional>
#include <ostream>

namespace app {

class FrontEnd;

// Who plays the level: the autoplay, or a player who stands at the spawn point as the robot.
enum class AutoplayPlayer { Autoplay, StandingAtSpawn };

// Plays level LEVEL headless from its intro with PLAYER, for at most LIMITSECONDS of game
// time (the autoplay also no longer than three minutes without a kill), and prints
// "level N: won|lost T s K kills D deaths" (T from the level's start, in game seconds), what
// it did in the car, then "digest X", a digest of the final state of every object, so that
// two runs can be compared. Returns 0 when the level was won, 1 otherwise.
// With a FRONTEND the run is shown in the window, on the same fixed 1/60 s frames, so it plays
// exactly as headless; closing the window ends it there. With RECORDFILE the run is recorded
// there as a replay (a file that cannot be written is one line on OUT).
int runAutoplayLevel(const std::filesystem::path& assetsDir, int level, double limitSeconds,
                     std::ostream& out, FrontEnd* frontEnd = nullptr,
                     AutoplayPlayer player = AutoplayPlayer::Autoplay,
                     const std::optional<std::filesystem::path>& recordFile = std::nullopt);

}  // namespace app
