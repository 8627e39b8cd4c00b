#pragma once
#include <string>

namespace platform {
class Engine;
}

namespace app {

struct ReplayStart;

// Whether the level's complete or fail dialog is up: the level has ended, for now (a revive
// may take play on).
bool outcomeShown(const platform::Engine& engine);

// The level a recording plays, from the "CurrentLevel" it started with (a stored 11, past the
// last level, plays level 10).
int playedLevel(const ReplayStart& start);

// What a run of a level came to, as a replay prints it: "level 3: won 85.20 s 12 kills",
// "free drive: lost 40.00 s"; "left" when it ended without a dialog. Seconds of game time
// since the level's scene started.
std::string resultLine(const platform::Engine& engine, const ReplayStart& start);

}  // namespace app
