/*
 * Checks how the level root turns stored progress into a playable level. Creating the scene
 * already picks level and vehicle, sets the skins, places the player and hides the groups; LevelOn
 * later shows the chosen groups and starts the mission count. The tests therefore write the store
 * before loadGameplay and look at the result either right after it or after startLevel. Several
 * cases share one test by loading the scene again, which creates a new manager each time.
 */
#include "GameplaySceneFixture.h"
#include "garage/WheelRotateScript1.h"
#include "platform/packages/MinimapOverlay.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/ui/UIText.h"

using game::GameplayScript;
using game::SceneManagerG;
using testing_support::GameplaySceneFixture;

namespace {

class SceneManagerGTest : public GameplaySceneFixture {};

TEST_F(SceneManagerGTest, EmptyStorePlaysLevelOneInSkinSetOneWithEveryGroupHidden) {
    loadGameplay();
    // Creation alone has set the level up, before any start-up.
    EXPECT_EQ(SceneManagerG::MyManager.get(), &manager());
    EXPECT_EQ(manager().levelNo, 1);
    EXPECT_EQ(manager().currentVehicle, 1);
    EXPECT_EQ(component<platform::UIText>("LevelText").text, "Level 1");
    EXPECT_EQ(component<platform::Material>("CarMaterial").mainTexture, "car-set1");
    EXPECT_EQ(component<platform::Material>("RoboMaterial").mainTexture, "robo-set1");
    for (int level = 1; level <= 10; ++level) {
        EXPECT_FALSE(isActive("Level" + std::to_string(level) + "Enemies")) << level;
        EXPECT_FALSE(isActive("Level" + std::to_string(level) + "Soldiers")) << level;
    }
    const auto& robocar = object("Robocar");
    EXPECT_EQ(robocar.position(), levelSpawn(1));
    const auto facing = platform::rotationFromEulerDegrees(platform::Vec3(0.0f, 10.0f, 0.0f));
    // A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1,
    // and its absolute value is compared.
    EXPECT_NEAR(std::abs(glm::dot(robocar.rotation(), facing)), 1.0f, 1e-5f);

    // The whole list is compared, so the 28 layers not set here must be exactly 0.
    std::vector<float> cull(32, 0.0f);
    cull[0] = 100.0f;
    cull[10] = 50.0f;
    cull[12] = 30.0f;
    cull[17] = 300.0f;
    EXPECT_EQ(component<platform::Camera>("MainCamera").layerCullDistances, cull);
    // Falling back to level 1 must not write it to the store.
    EXPECT_FALSE(store().has("CurrentLevel"));
}

// The cases sit at the edges of the sets: 4 still has the first and 5 the second, while 9 has the
// third and 10 returns to the first.
TEST_F(SceneManagerGTest, LevelPicksItsSkinSet) {
    const struct {
        int level;
        const char* car;
        const char* robo;
    } cases[] = {{4, "car-set1", "robo-set1"},
                 {5, "car-set2", "robo-set2"},
                 {9, "car-set3", "robo-set3"},
                 {10, "car-set1", "robo-set1"}};
    for (const auto& c : cases) {
        store().setInt("CurrentLevel", c.level);
        loadGameplay();
        EXPECT_EQ(component<platform::UIText>("LevelText").text,
                  "Level " + std::to_string(c.level));
        EXPECT_EQ(component<platform::Material>("CarMaterial").mainTexture, c.car) << c.level;
        EXPECT_EQ(component<platform::Material>("RoboMaterial").mainTexture, c.robo) << c.level;
        EXPECT_EQ(object("Robocar").position(), levelSpawn(c.level));
    }
}

TEST_F(SceneManagerGTest, TestModeWritesItsLevelAndVehicleForLaterRunsToo) {
    loadGameplay(10, true, 4);
    EXPECT_EQ(manager().levelNo, 4);
    EXPECT_EQ(manager().currentVehicle, 3);
    frames(1);
    startRun();
    // Test mode is off in this load, so level 4 and vehicle 3 can come only from what the earlier
    // load stored.
    loadGameplay();
    EXPECT_EQ(store().getInt("CurrentLevel", 1), 4);
    EXPECT_EQ(store().getInt("SelectedBus", 1), 3);
    EXPECT_EQ(manager().levelNo, 4);
}

TEST_F(SceneManagerGTest, LevelOnTurnsTheLevelOnAndStartsTheMissionCount) {
    store().setInt("CurrentLevel", 2);
    loadGameplay();
    frames(1);
    // These checks belong to the start-ups, before the level is on.
    EXPECT_TRUE(game::WheelRotateScript1::isrotate);
    EXPECT_FALSE(isActive("PauseButton"));
    EXPECT_FALSE(isActive("DoubleUp"));
    manager().LevelOn();
    EXPECT_TRUE(isActive("Level2Enemies"));
    EXPECT_TRUE(isActive("Level2Soldiers"));
    EXPECT_FALSE(isActive("Level1Enemies"));
    // Level 2 places two enemies but needs one kill, so the total follows the kills needed and not
    // the group's size.
    EXPECT_EQ(gameplay().TotalEnemy, 1);
    EXPECT_EQ(component<platform::UIText>("KillText").text, "0/1");
}

TEST_F(SceneManagerGTest, SecondLevelOnChangesNothing) {
    loadGameplay();
    startLevel();
    // The kill between the two calls makes a restart visible: a mission that began again would
    // show 0/5 and have released another enemy.
    kill();
    manager().LevelOn();
    EXPECT_EQ(GameplayScript::EnemyKill, 1);
    EXPECT_EQ(component<platform::UIText>("KillText").text, "1/5");
    // One placed enemy out at the start and one per kill; the third is still waiting.
    EXPECT_FALSE(object("L1Enemy3").activeSelf());
    EXPECT_EQ(object("Level1Enemies").childCount(), 1u);
}

TEST_F(SceneManagerGTest, MapControllerFollowsTheActiveBody) {
    loadGameplay();
    // No frame runs between the change and the check, so the call itself has to read activeCar and
    // pass it to the map.
    manager().activeCar = &object("Robo");
    manager()._MapController();
    EXPECT_EQ(component<platform::MinimapOverlay>("Minimap").followedPlayer.get(), &object("Robo"));
}

// The two values are corrected differently. A level goes to the nearest real one, so 11 and 99
// become 10 while 0 and -3 become 1. A vehicle out of range becomes 1 even when it is too high, as
// 11 shows, while 10 is still accepted. A stored level of 11 is ordinary: winning level 10 leaves
// it there.
TEST_F(SceneManagerGTest, OutOfRangeProgressPlaysARealLevelAndVehicle) {
    const struct {
        int storedLevel;
        int storedVehicle;
        int level;
    } cases[] = {{11, 0, 10}, {0, 11, 1}, {-3, -1, 1}, {99, 10, 10}};
    for (const auto& c : cases) {
        store().setInt("CurrentLevel", c.storedLevel);
        store().setInt("SelectedBus", c.storedVehicle);
        loadGameplay();
        startLevel();
        const std::string at = "stored level " + std::to_string(c.storedLevel);
        EXPECT_EQ(manager().levelNo, c.level) << at;
        EXPECT_EQ(manager().currentVehicle, c.storedVehicle == 10 ? 10 : 1) << at;
        EXPECT_EQ(object("Robocar").position(), levelSpawn(c.level)) << at;
        EXPECT_TRUE(isActive("Level" + std::to_string(c.level) + "Enemies")) << at;
        EXPECT_EQ(gameplay().TotalEnemy, levelKills(c.level)) << at;
        EXPECT_EQ(gameplay().LevelTime, 60 * c.level) << at;
    }
}

TEST_F(SceneManagerGTest, ShortLevelArraysSkipTheStepsThatNeedTheMissingEntry) {
    store().setInt("CurrentLevel", 5);
    // With two entries per array, level 5 has no kill count, group, spawn point or time. Each step
    // that needs one is skipped, and the mission starts with all its totals at 0.
    loadGameplay(2);
    const auto start = object("Robocar").position();
    startLevel();
    EXPECT_EQ(object("Robocar").position(), start);
    EXPECT_FALSE(isActive("Level1Enemies"));
    EXPECT_FALSE(isActive("Level2Enemies"));
    EXPECT_TRUE(log.contains("Total0LevelAi0InstaAI0"));
    // This goes past the 15 s at which a first extra enemy would appear.
    seconds(16.0);
    EXPECT_EQ(copiesNamed("Chaser"), 0);
}

}  // namespace
