#pragma once
#include <string>

#include "../support/GameFixture.h"
#include "level/GameplayScript.h"
#include "level/SceneManagerG.h"

namespace testing_support {

// A small gameplay scene: the level root, the mission controller, the player's two bodies,
// one enemy group and one soldier group per level, and the named banners and sounds.
// Level N needs levelKills(N) kills, places levelPlaced(N) enemies and spawns the player at
// levelSpawn(N).
class GameplaySceneFixture : public GameFixture {
public:
    static int levelKills(int level);
    static int levelPlaced(int level);
    static platform::Vec3 levelSpawn(int level);

protected:
    void SetUp() override;
    // Writes the scene as "Gameplay" and loads it; LEVEL_ENTRIES shortens the per-level arrays.
    void loadGameplay(int levelEntries = 10, bool testMode = false, int testingLevel = 0);
    // Start-ups run, then the intro ends and the level is turned on.
    void startLevel();

    game::SceneManagerG& manager() { return component<game::SceneManagerG>("SceneManager"); }
    game::GameplayScript& gameplay() { return component<game::GameplayScript>("Gameplay"); }
    bool isActive(const std::string& name) { return object(name).activeSelf(); }
    int copiesNamed(const std::string& name);
    void kill(int times = 1);
};

}  // namespace testing_support
