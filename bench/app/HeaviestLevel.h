#pragma once
#include <memory>

#include "app/GameRun.h"
#include "platform/store/PreferenceStore.h"

namespace platform {
class Engine;
}

namespace bench {

// Opens the Gameplay scene of the level the run's store names and lets every enemy out: the
// placed ones released and every extra one spawned. False when the scene has no level
// controller to release them.
bool openWithEveryEnemyOut(platform::Engine& engine);

// A run of the game of its own on the last, heaviest level, with every enemy out; opened()
// false when the scene has no level controller.
class HeaviestLevelRun {
public:
    HeaviestLevelRun();
    platform::Engine& engine() { return run_.engine(); }
    bool opened() const { return opened_; }

private:
    std::unique_ptr<platform::PreferenceStore> store_;
    app::GameRun run_;
    bool opened_;
};

}  // namespace bench
