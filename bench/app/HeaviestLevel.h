#pragma once

namespace platform {
class Engine;
}

namespace bench {

// Opens the Gameplay scene of the level the run's store names and lets every enemy out: the
// placed ones released and every extra one spawned. False when the scene has no level
// controller to release them.
bool openWithEveryEnemyOut(platform::Engine& engine);

}  // namespace bench
