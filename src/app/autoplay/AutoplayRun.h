#pragma once
#include <filesystem>
#include <ostream>

namespace app {

// Plays level LEVEL headless from its intro with the autoplay, for at most LIMITSECONDS of
// game time and no longer than three minutes without a kill, and prints "level N: won|lost T s K kills D deaths" (T from the level's start,
// in game seconds), then "digest X", a digest of the final state of every object, so that
// two runs can be compared. Returns 0 when the level was won, 1 otherwise.
int runAutoplayLevel(const std::filesystem::path& assetsDir, int level, double limitSeconds,
                     std::ostream& out);

}  // namespace app
