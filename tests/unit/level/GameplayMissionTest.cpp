/*
 * Checks how kills, placed enemies and timed extra enemies work together in one mission. Each
 * mission test loads the fixture's scene, calls startLevel, then moves the clock with seconds or
 * frames and reports deaths through kill. The number of extras is the kills needed minus the
 * enemies placed, so level 1 gets 5 - 3 = 2. Stored progress has to be set before loadGameplay,
 * and the manager's level data after it but before startLevel.
 */
#include <cmath>

#include "GameplaySceneFixture.h"
#include "platform/ui/UIText.h"

using game::GameplayScript;
using testing_support::GameplaySceneFixture;

namespace {

class GameplayMissionTest : public GameplaySceneFixture {
protected:
    std::string killText() { return component<platform::UIText>("KillText").text; }
    // Returns the first object with exactly this name, or null if there is none. The engine keeps
    // ownership, so the pointer must not outlive the scene.
    platform::SceneObject* copy(const std::string& name) {
        for (auto& o : engine().objects())
            if (o->name() == name) return o.get();
        return nullptr;
    }
};

TEST_F(GameplayMissionTest, FiveKillsWithThreePlacedSpawnTwoExtrasOnTheirFirstDueTimes) {
    loadGameplay();
    startLevel();
    EXPECT_TRUE(log.contains("Total5LevelAi3InstaAI2"));
    EXPECT_EQ(killText(), "0/5");
    EXPECT_TRUE(object("L1Enemy1").activeSelf());
    EXPECT_EQ(object("L1Enemy1").parent(), nullptr);
    EXPECT_FALSE(object("L1Enemy2").activeSelf());

    // Stopping one frame short and then stepping a single frame pins the first extra to 15 s after
    // LevelOn.
    seconds(15.0 - testing_support::frame);
    EXPECT_EQ(copiesNamed("Chaser"), 0);
    frames(1);
    EXPECT_EQ(copiesNamed("Chaser"), 1);  // AIPrefab2 first

    kill();
    EXPECT_EQ(killText(), "1/5");
    EXPECT_TRUE(object("L1Enemy2").activeSelf());
    seconds(10.0);
    EXPECT_EQ(copiesNamed("Gunner"), 1);

    // This brings the count to 4 of 5, one short of the win, so the checks below still see a
    // running level.
    kill(3);  // each schedules a spawn, but the quota is used up
    seconds(11.0);
    EXPECT_EQ(copiesNamed("Chaser") + copiesNamed("Gunner"), 2);
    EXPECT_FALSE(GameplayScript::isGameComplete);
    EXPECT_TRUE(object("CarControls").activeSelf());

    kill();
    EXPECT_EQ(killText(), "5/5");
    EXPECT_TRUE(GameplayScript::isGameComplete);
    EXPECT_FALSE(object("CarControls").activeSelf());
    EXPECT_FALSE(object("RoboControls").activeSelf());
    EXPECT_FALSE(object("PauseButton").activeSelf());
}

TEST_F(GameplayMissionTest, ExtraEnemyDropsAboveAndAheadOfThePlayerWithAUnitRotation) {
    loadGameplay();
    object("Car").setRotation(platform::rotationFromEulerDegrees(platform::Vec3(0, 30, 0)));
    startLevel();
    seconds(15.0);
    auto* enemy = copy("Chaser");
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->parent(), nullptr);
    // The offset is in world axes: the car is turned by 30 degrees, yet the enemy lands at plain
    // +10 in y and +10 in z.
    const platform::Vec3 expected = object("Car").position() + platform::Vec3(0, 10, 10);
    EXPECT_NEAR(glm::length(enemy->position() - expected), 0.0f, 1e-4f);
    const platform::Quat q = enemy->rotation();
    EXPECT_NEAR(glm::length(glm::vec4(q.x, q.y, q.z, q.w)), 1.0f, 1e-5f);
    // (x, -180, z, w) normalised is nearly a half turn about the vertical axis.
    EXPECT_GT(std::abs(q.y), 0.9999f);
}

TEST_F(GameplayMissionTest, SpawnsFollowTheBodyActiveAtLevelOnAfterATransformation) {
    loadGameplay();
    startLevel();
    // The car moves after LevelOn and activeCar then changes to a body far away. The enemy still
    // appears at (7, 0, 7) + (0, 10, 10), so the body is chosen at LevelOn but its position is
    // read later.
    object("Car").setPosition(platform::Vec3(7, 0, 7));
    manager().activeCar = &object("Robo");
    object("Robo").setActive(true);
    object("Robo").setPosition(platform::Vec3(-50, 0, -50));
    seconds(15.0);
    ASSERT_NE(copy("Chaser"), nullptr);
    EXPECT_EQ(copy("Chaser")->position(), platform::Vec3(7, 10, 17));
}

TEST_F(GameplayMissionTest, WinningKillStillReleasesAPlacedEnemy) {
    store().setInt("CurrentLevel", 2);  // one kill wins, two placed
    loadGameplay();
    startLevel();
    kill();
    EXPECT_TRUE(GameplayScript::isGameComplete);
    EXPECT_TRUE(object("L2Enemy2").activeSelf());
    // A released enemy leaves its group, so no children means both are out: one since the start,
    // one through the kill.
    EXPECT_EQ(object("Level2Enemies").childCount(), 0u);
}

TEST_F(GameplayMissionTest, SpawnScheduledBeforeTheWinIsStillCreated) {
    store().setInt("CurrentLevel", 3);  // two kills win, one placed: one extra
    loadGameplay();
    startLevel();
    kill(2);
    EXPECT_TRUE(GameplayScript::isGameComplete);
    seconds(15.0);
    EXPECT_EQ(copiesNamed("Chaser"), 1);
    seconds(10.0);
    EXPECT_EQ(copiesNamed("Gunner"), 0);
}

TEST_F(GameplayMissionTest, MorePlacedThanNeededSpawnsNothingAndWinsEarly) {
    loadGameplay();
    manager().LevelsEnemy[0] = 2;  // level 1 places three
    startLevel();
    // 2 needed - 3 placed = -1, and a negative number has to mean no extras.
    EXPECT_EQ(gameplay().InstaniateAi, -1);
    kill(2);
    EXPECT_TRUE(GameplayScript::isGameComplete);
    EXPECT_TRUE(object("L1Enemy3").activeSelf());  // released by the winning kill
    seconds(30.0);
    EXPECT_EQ(copiesNamed("Chaser") + copiesNamed("Gunner"), 0);
}

TEST_F(GameplayMissionTest, ToMinuteSecondsPadsSingleDigitSeconds) {
    // Fractions are cut off, not rounded: 59.9 stays at 0 : 59.
    const std::pair<float, const char*> cases[] = {{125.7f, "2 : 05"},
                                                   {59.9f, "0 : 59"},
                                                   {70.0f, "1 : 10"},
                                                   {9.0f, "0 : 09"},
                                                   {600.0f, "10 : 00"}};
    for (auto [seconds, text] : cases) EXPECT_EQ(GameplayScript::ToMinuteSeconds(seconds), text);
}

}  // namespace
