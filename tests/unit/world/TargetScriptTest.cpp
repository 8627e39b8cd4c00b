/*
 * Checks how TargetScript takes damage and what a death sets off: the kill count, the marker, the
 * debris, the bar and the enemy's removal. loadEnemy builds the scene, runs one frame and keeps
 * pointers to the enemy and its script. Tests hit the script directly and look at the result both
 * before and after the next frame, because part of a death happens at once and the removal does
 * not. Those pointers are good only until the enemy is removed.
 */
#include "WorldFixture.h"
#include "level/GameplayScript.h"
#include "platform/packages/MinimapMarker.h"
#include "world/TargetScript.h"

using game::GameplayScript;
using game::TargetScript;
using nlohmann::json;

namespace {

class TargetScriptTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        assets.writeTemplate("Debris", testing_support::sceneObject(1, "Debris"));
    }
    // A mission that is far from won, and one enemy with its bar and minimap marker.
    void loadEnemy(float health, float damage = 0.0f) {
        using testing_support::sceneObject;
        const json target = testing_support::component("TargetScript", {{"health", health},
                                                                        {"damage", damage},
                                                                        {"healthBar", {{"ref", 3}}},
                                                                        {"pieces", "Debris"}});
        json enemy = sceneObject(2, "Enemy", {target, testing_support::component("MinimapMarker")});
        enemy["euler"] = {0, 40, 0};
        load(json::array(
            {sceneObject(1, "Gameplay",
                         {testing_support::component("GameplayScript", {{"TotalEnemy", 10}})}),
             placed(enemy, platform::Vec3(3, 0, 7), 10, "Enemy"),
             sceneObject(3, "HealthBar", {testing_support::component("UIImage")})}));
        frames(1);
        enemyObject = &object("Enemy");
        target_ = enemyObject->getComponent<TargetScript>();
    }
    TargetScript& target() { return *target_; }
    platform::MinimapMarker& marker() {
        return *enemyObject->getComponent<platform::MinimapMarker>();
    }
    float bar() { return component<platform::UIImage>("HealthBar").fill(); }
    // Searches by name, so unlike target() and marker() it can be used after the enemy is gone.
    bool enemyAlive() { return !named("Enemy").empty(); }

    platform::SceneObject* enemyObject = nullptr;

private:
    TargetScript* target_ = nullptr;
};

TEST_F(TargetScriptTest, HundredBlastsOfOneKillOnTheLastWithTheBarFullUntilBelowOne) {
    loadEnemy(100.0f);
    EXPECT_EQ(target().MyGameplay.get(), &component<GameplayScript>("Gameplay"));
    // Kept from before the death, to compare with the debris. The enemy stands turned by 40
    // degrees, so debris left unturned would fail.
    const platform::Quat pose = enemyObject->rotation();
    // Takes 100 down to 1. The fill is the health itself, capped at 1, so the bar still reads full
    // here.
    for (int i = 0; i < 99; ++i) target().Damage(1.0f);
    frames(1);
    EXPECT_TRUE(enemyAlive());
    EXPECT_FLOAT_EQ(bar(), 1.0f);
    EXPECT_EQ(GameplayScript::EnemyKill, 0);
    EXPECT_FALSE(log.contains("HERE we are"));

    target().Damage(1.0f);  // exactly 0 counts as death
    EXPECT_FLOAT_EQ(bar(), 0.0f);
    EXPECT_EQ(GameplayScript::EnemyKill, 1);
    EXPECT_FALSE(marker().markerActive);
    EXPECT_TRUE(log.contains("HERE we are"));
    ASSERT_EQ(named("Debris").size(), 1u);
    EXPECT_EQ(named("Debris")[0]->position(), platform::Vec3(3, 0, 7));
    EXPECT_NEAR(std::abs(glm::dot(named("Debris")[0]->rotation(), pose)), 1.0f, 1e-6f);
    EXPECT_TRUE(enemyAlive());  // removal waits for the frame's end
    frames(1);
    EXPECT_FALSE(enemyAlive());

    // Debris lasts 5 s, or 300 frames, from the blow. One frame has run and this adds 298, so it
    // is still there at 299; two more take it past the limit.
    seconds(5.0 - 2 * testing_support::frame);
    EXPECT_EQ(named("Debris").size(), 1u);
    frames(2);
    EXPECT_TRUE(named("Debris").empty());
}

TEST_F(TargetScriptTest, HitsInTheFrameOfDeathLeaveDebrisButNeverCountAgain) {
    loadEnemy(1.0f);
    target().Damage(1.0f);
    target().Damage(1.0f);
    // The enemy is still in the scene until the frame ends, so the second hit reaches it and drops
    // debris again, but the kill count stays at 1.
    EXPECT_EQ(named("Debris").size(), 2u);
    EXPECT_EQ(GameplayScript::EnemyKill, 1);

    // Even a marker switched back on by the minimap does not make the same enemy count twice.
    marker().markerActive = true;
    // This hit switches the marker off again, yet adds no kill: the marker alone does not decide
    // what counts.
    target().Damage(1.0f);
    EXPECT_EQ(GameplayScript::EnemyKill, 1);
    EXPECT_FALSE(marker().markerActive);
    frames(1);
    EXPECT_FALSE(enemyAlive());
}

TEST_F(TargetScriptTest, EnemyWhoseMarkerWasClearedDiesUncounted) {
    loadEnemy(0.5f);
    // A marker that is already off at the first fatal hit keeps the kill from counting; debris and
    // removal follow all the same.
    marker().markerActive = false;
    target().Damage(1.0f);
    EXPECT_EQ(GameplayScript::EnemyKill, 0);
    EXPECT_EQ(named("Debris").size(), 1u);
    frames(1);
    EXPECT_FALSE(enemyAlive());
}

TEST_F(TargetScriptTest, DelayedHitLandsHalfASecondLaterWithTheOwnDamage) {
    loadEnemy(0.75f, 0.0f);
    // Filled by hand, so that the later 0.75 can only come from the delayed hit refreshing the
    // bar.
    component<platform::UIImage>("HealthBar").setFill(1.0f);
    target().DamagAag();
    // Stops one frame short of the half second, so the next frame is the one in which the hit
    // lands.
    seconds(0.5 - testing_support::frame);
    EXPECT_FLOAT_EQ(bar(), 1.0f);
    frames(1);
    EXPECT_FLOAT_EQ(target().health, 0.75f);  // no damage, but the bar is refreshed
    EXPECT_FLOAT_EQ(bar(), 0.75f);

    // The delayed hit uses this field. Equal to the health left, it brings the enemy to exactly 0.
    target().damage = 0.75f;
    target().DamagAag();
    seconds(0.5);
    EXPECT_EQ(GameplayScript::EnemyKill, 1);
    EXPECT_FALSE(enemyAlive());
    // A delayed kill counts like a direct one but does not write the line that Damage logs.
    EXPECT_FALSE(log.contains("HERE we are"));
}

}  // namespace
