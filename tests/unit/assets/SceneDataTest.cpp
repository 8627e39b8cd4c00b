// The shipped scene data, loaded and played through the real engine: every scene loads, its
// wiring runs without faults, the roads between its panels and dialogs lead where they
// should, and the levels' physical world holds: bodies come to rest on it, enemies and traffic
// have what shots and blasts need, and courses and hazards do their part.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <memory>
#include <sstream>
#include <string>

#include "../support/TestScene.h"
#include "app/GameRun.h"
#include "app/Paths.h"
#include "garage/MoveCamera.h"
#include "garage/WheelRotateScript1.h"
#include "level/CompleteFailScript.h"
#include "level/GameplayScript.h"
#include "level/SceneManagerG.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/Navigation.h"
#include "platform/packages/CarController.h"
#include "platform/packages/ContinuousSpinner.h"
#include "platform/packages/MinimapMarker.h"
#include "platform/packages/SplinePathFollower.h"
#include "platform/packages/VehicleCameraController.h"
#include "platform/packages/VehicleFollowCamera.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIStick.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "robocar/VehicleStandardInput.h"
#include "world/TargetScript.h"
#include "world/TrafficHandlerScript.h"
#include "world/policeChaseTargetScript.h"

namespace {

using platform::SceneObject;

// Runs the real game over the shipped assets for one test, with scripted adverts and preferences
// held in memory. GoogleTest builds a new fixture for each test, so no preference carries over
// from one test to another, though they do last across the scene loads within a test. The usual
// order is to write preferences, load a scene, run a frame or two so that it starts up, act, and
// end by checking wiringFaults().
class SceneDataTest : public ::testing::Test {
protected:
    // The run is given a reference to the store, so store_ must stay declared before run_: it is
    // then built first and destroyed last.
    SceneDataTest()
        : store_(platform::PreferenceStore::inMemory()),
          run_(std::make_unique<app::GameRun>(app::assetsDir(), *store_,
                                              platform::LocalAds::Mode::Scripted)) {}

    platform::Engine& engine() { return run_->engine(); }
    platform::PreferenceStore& store() { return *store_; }
    // Whole frames are for start-up and single updates; seconds() is for waits that depend on
    // time, such as delays and falls.
    void frames(int count) {
        for (int i = 0; i < count; ++i) engine().runFrame(testing_support::frame);
    }
    void seconds(double s) { testing_support::runFor(engine(), s); }

    // "Panel/Child/Grandchild": the first object of the scene named like the first part,
    // active or not, then children by name.
    SceneObject& object(const std::string& path) {
        // The search settles on the first object that bears the first part's name. If that one
        // lacks the next child the lookup fails, even when a later namesake has it, so the first
        // part of a path should be unique or come first in the scene.
        std::stringstream parts(path);
        std::string name;
        std::getline(parts, name, '/');
        SceneObject* found = nullptr;
        for (auto& o : engine().objects())
            if (o->name() == name) {
                found = o.get();
                break;
            }
        while (found && std::getline(parts, name, '/')) found = found->findChild(name);
        // Throwing lets callers use the reference unchecked: GoogleTest reports the exception,
        // with the path in it, as a failure of the running test.
        if (!found) throw std::runtime_error("no object " + path);
        return *found;
    }
    template <class T>
    T& component(const std::string& path) {
        // Looks on the named object itself; like object(), it throws instead of returning null.
        T* c = object(path).getComponent<T>();
        if (!c) throw std::runtime_error("no such component on " + path);
        return *c;
    }
    bool active(const std::string& path) { return object(path).activeInHierarchy(); }
    // A failed ASSERT leaves only this helper, so the calling test carries on and its later checks
    // may fail as a result. A path without a button throws and ends the test.
    void click(const std::string& path) {
        ASSERT_TRUE(component<platform::UIButton>(path).click()) << path << " cannot be clicked";
    }

    // Lines the engine writes when scene wiring names something that is not there.
    std::vector<std::string> wiringFaults() const {
        // Searches everything logged so far in the test, earlier scene loads included. Tests
        // compare the result with an empty vector so that a failure prints the offending lines.
        // The signs must match the wording of the engine's log messages: if a message is reworded,
        // its fault goes unnoticed here.
        std::vector<std::string> faults;
        for (const auto& line : log.lines())
            for (const char* sign : {"binding not run", "did not load", "to call later",
                                     "has no sequence", "must be named"})
                if (line.find(sign) != std::string::npos) faults.push_back(line);
        return faults;
    }
    int activeTagged(const std::string& tag) {
        return static_cast<int>(engine().findAllWithTag(tag).size());
    }
    // Children of PARENT whose names start with PREFIX.
    std::vector<SceneObject*> partsOf(const std::string& parent, const std::string& prefix) {
        // Looks at direct children only, and rfind with position 0 matches only at the start of
        // the name. The pointers belong to the loaded scene and must not be used after another
        // load.
        std::vector<SceneObject*> found;
        for (auto* child : object(parent).children())
            if (child->name().rfind(prefix, 0) == 0) found.push_back(child);
        return found;
    }
    // The preferences are written before the load so that the scene finds them when it starts.
    // Vehicle 1 is always the one selected, which the free-drive tests rely on when they look up
    // Vehicle1.
    void open(const std::string& scene, int level) {
        store().setInt("CurrentLevel", level);
        store().setInt("SelectedBus", 1);
        engine().loadSceneNow(scene);
        frames(2);
    }
    // Puts BODY at rest at AT, as a teleport.
    static void place(SceneObject& body, const platform::Vec3& at) {
        // Clearing the velocity keeps the speed of an earlier fall or drive from carrying the body
        // out of its new place. The rotation is left as it was.
        body.setPosition(at);
        if (auto* rigid = body.getComponent<platform::RigidBody>())
            rigid->setVelocity(platform::Vec3(0.0f));
    }
    // Where a trigger volume standing on the surface meets it: half its box's height down.
    static platform::Vec3 baseOf(const SceneObject& volume) {
        // For a box 4 high centred at y 2 this gives y 0. Only the box's own size counts, not the
        // object's scale, and an object without a box yields its own position.
        auto* box = volume.getComponent<platform::BoxCollider>();
        return volume.position() - platform::Vec3(0.0f, box ? box->size.y / 2 : 0.0f, 0.0f);
    }
    // Above a gap of the land, clear of what spans it (bridge decks, ramps).
    static platform::Vec3 overGap(const SceneObject& fallZone, const SceneObject& world) {
        // Takes z from the fall zone but x from the world's centre, 15 to the side: a world at x
        // 100 gives x 115. The height of 1 starts the body just above road level, so it has to
        // fall into the gap by itself.
        return platform::Vec3(world.position().x + 15.0f, 1.0f, fallZone.position().z);
    }

    // Declared ahead of the run so that it is already there when the game is constructed and is
    // still there when the game is torn down.
    platform::LogCapture log;

private:
    std::unique_ptr<platform::PreferenceStore> store_;
    std::unique_ptr<app::GameRun> run_;
};

// The parameter is the scene's name.
class EveryScene : public SceneDataTest, public ::testing::WithParamInterface<const char*> {};

// Plays a scene with no input at all. Twelve seconds outlast the level intro, which IntroPath
// finds finished after 6.1, so wiring that fires late is covered too.
TEST_P(EveryScene, LoadsAndPlaysWithoutWiringFaults) {
    ASSERT_NO_THROW(engine().loadSceneNow(GetParam()));
    seconds(12.0);
    // Nothing may lead to another scene without a click.
    EXPECT_EQ(engine().sceneName(), GetParam());
    EXPECT_EQ(wiringFaults(), std::vector<std::string>());
    for (auto& o : engine().objects()) {
        auto* button = o->getComponent<platform::UIButton>();
        // A stick's bindings are its own, run from where the finger holds it.
        if (!button || o->getComponent<platform::UIStick>()) continue;
        // Either kind of binding is enough; the check fails only when a button has neither.
        EXPECT_FALSE(button->clickBindings().empty() && button->pressBindings().empty())
            << "button '" << o->name() << "' under '" << (o->parent() ? o->parent()->name() : "")
            << "' is bound to nothing";
    }
}

// A newly shipped scene has to be added to this list to be covered.
INSTANTIATE_TEST_SUITE_P(SceneData, EveryScene,
                         ::testing::Values("MainMenu", "Gameplay", "FreeDrive"));

// What every enemy needs so that shots, blasts and the kill count work on it.
void expectEnemyBody(const platform::Engine& engine, const SceneObject& enemy) {
    // The trace adds the enemy's name to each failure below. An ASSERT here ends only this
    // function, so the caller goes on to the next enemy.
    SCOPED_TRACE(enemy.name());
    EXPECT_EQ(enemy.tag(), "Enemy");
    EXPECT_EQ(enemy.layer(), 10);
    EXPECT_NE(enemy.getComponent<platform::RigidBody>(), nullptr);
    auto* collider = enemy.getComponent<platform::Collider>();
    ASSERT_NE(collider, nullptr);
    // The collider has to be solid: a trigger reports contact but holds nothing up, and the extras
    // must come to rest on the street.
    EXPECT_FALSE(collider->isTrigger);
    auto* target = enemy.getComponent<game::TargetScript>();
    ASSERT_NE(target, nullptr);
    EXPECT_GT(target->health, 0.0f);
    EXPECT_TRUE(target->healthBar);
    // The pieces are named by text, so a misspelt name would otherwise show only when they are
    // needed.
    EXPECT_TRUE(engine.scenes().templateExists(target->pieces)) << target->pieces;
    auto* marker = enemy.getComponent<platform::MinimapMarker>();
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->markerActive);
    // Missiles home on a child tagged "Missile"; soldiers look at the second child.
    ASSERT_GE(enemy.childCount(), 2u);
    // Children are taken by position, so inserting or reordering children in the scene data breaks
    // this even when the names stay right. The count is asserted first because child(1) needs two
    // of them.
    EXPECT_EQ(enemy.child(1)->name(), "LookPoint");
    const auto& children = enemy.children();
    EXPECT_TRUE(std::any_of(children.begin(), children.end(),
                            [](const SceneObject* c) { return c->tag() == "Missile"; }));
}

// Checks the enemies standing in the level groups, then makes one copy of each extra and lets it
// drop.
TEST_F(SceneDataTest, EveryPlacedEnemyAndBothExtrasHaveABodyOnTheEnemyLayer) {
    engine().loadSceneNow("Gameplay");
    frames(1);
    auto& manager = *game::SceneManagerG::MyManager.get();
    ASSERT_EQ(manager.levels.size(), 10u);
    // Goes through the groups themselves instead of searching by tag, so enemies of levels that
    // are not switched on are checked as well.
    for (auto& group : manager.levels)
        for (auto* enemy : group->children()) expectEnemyBody(engine(), *enemy);

    // The extras fall in from ten units up and come to rest on the street.
    auto& gameplay = *game::GameplayScript::MyGameplay.get();
    EXPECT_NE(gameplay.AIPrefab1, gameplay.AIPrefab2);
    const platform::Vec3 spawn = manager.activeCar->position();
    std::vector<SceneObject*> extras;
    for (const auto& name : {gameplay.AIPrefab1, gameplay.AIPrefab2}) {
        // The list is still empty for the first copy, which goes 6 units to one side of the car;
        // the second goes 6 to the other. They fall side by side and cannot land on each other.
        const auto at = spawn + platform::Vec3(extras.empty() ? -6.0f : 6.0f, 10.0f, 10.0f);
        SceneObject* copy = engine().instantiate(name, at, platform::identityRotation());
        ASSERT_NE(copy, nullptr) << name;
        expectEnemyBody(engine(), *copy);
        extras.push_back(copy);
    }
    // At ordinary gravity of 9.81 a fall of ten units takes about 1.4 seconds, which leaves the
    // rest of the time for settling.
    seconds(3.0);
    for (auto* extra : extras) EXPECT_NEAR(extra->position().y, 0.0f, 0.05f) << extra->name();
    EXPECT_EQ(wiringFaults(), std::vector<std::string>());
}

// Measures the camera's resting height and distance once, then sets off each kind of blast far
// away and close by, comparing with those same values throughout.
TEST_F(SceneDataTest, AnExplosionNearThePlayerShakesTheFollowCameraAndItSettlesBack) {
    open("Gameplay", 1);
    // The baseline must be read after this wait, or the camera's own easing would look like a
    // shake.
    seconds(1.0);  // the camera rig has eased in to its near distance
    auto& follow = component<platform::VehicleCameraController>("Robocar/Cameras/MainCamera");
    const float height = follow.height;
    const float distance = follow.distance;
    const platform::Vec3 car = object("Robocar/Car").position();
    for (const char* blast : {"MissileExplosion", "Blast"}) {
        SCOPED_TRACE(blast);
        // One far off does nothing; one beside the car bobs the camera and lets it go.
        engine().instantiate(blast, car + platform::Vec3(60.0f, 0.0f, 0.0f),
                             platform::identityRotation());
        frames(8);
        // Compared exactly, since a blast 60 units away must not touch the camera at all.
        EXPECT_EQ(follow.height, height);
        engine().instantiate(blast, car + platform::Vec3(4.0f, 0.0f, 0.0f),
                             platform::identityRotation());
        // Five frames land in the middle of the shake. The camera may be above or below its
        // resting height by then, hence the absolute difference.
        frames(5);
        EXPECT_GT(std::abs(follow.height - height), 0.05f);
        // The camera must be fully back before the next kind of blast is tried, because the
        // baseline is not measured again.
        seconds(1.0);
        EXPECT_FLOAT_EQ(follow.height, height);
        EXPECT_FLOAT_EQ(follow.distance, distance);
    }
}

// Follows the player's road by clicks alone, from the menu to a running level. The preferences set
// first make vehicle 3 owned and selected and open two levels.
TEST_F(SceneDataTest, MenuLeadsThroughTheGarageAndLevelSelectionIntoTheChosenLevel) {
    store().setInt("SelectedBus", 3);
    store().setInt("Bus3Status", 1);
    store().setInt("totalLevels", 2);
    engine().loadSceneNow("MainMenu");
    frames(2);
    // The showroom started up before the garage, so it shows the selected vehicle.
    EXPECT_EQ(game::MoveCamera::away, 3);
    EXPECT_TRUE(game::WheelRotateScript1::isrotate);
    EXPECT_TRUE(object("VehicleInfo3").activeSelf());
    EXPECT_TRUE(active("MainMenuPanel"));
    EXPECT_FALSE(active("SelectionPanel"));

    // Goes to the garage, back and in again, so both directions are tried before moving on.
    click("PlayButton");
    EXPECT_FALSE(active("MainMenuPanel"));
    EXPECT_TRUE(active("GaragePanel"));
    click("GaragePanel/BackButton");
    EXPECT_TRUE(active("MainMenuPanel"));
    EXPECT_FALSE(active("GaragePanel"));
    click("PlayButton");

    click("GaragePanel/SelectButton");
    EXPECT_FALSE(active("GaragePanel"));
    EXPECT_TRUE(active("LevelSelectionPanel"));
    // The locks are checked only after a frame has run with the panel open.
    frames(1);
    // With totalLevels at 2, levels 1 and 2 are open and level 3 is the first one locked.
    EXPECT_FALSE(active("Level1Lock"));
    EXPECT_FALSE(active("Level2Lock"));
    EXPECT_TRUE(active("Level3Lock"));

    click("Level2Button");
    // The level is given time to load; the click alone is not expected to have changed the scene.
    seconds(1.2);
    EXPECT_EQ(engine().sceneName(), "Gameplay");
    // The choice travels to the next scene through this preference.
    EXPECT_EQ(store().getInt("CurrentLevel", 0), 2);
    EXPECT_EQ(wiringFaults(), std::vector<std::string>());
}

// Begins with an empty store, so the second vehicle is neither owned nor affordable and both
// refusal dialogs can be reached before any cash is given.
TEST_F(SceneDataTest, GarageDialogsOpenAndClose) {
    engine().loadSceneNow("MainMenu");
    frames(1);
    click("PlayButton");
    click("GaragePanel/RightButton");
    EXPECT_EQ(game::MoveCamera::away, 2);
    click("GaragePanel/BuyButton");
    ASSERT_TRUE(active("NotEnoughCashDialog"));
    click("NotEnoughCashDialog/OkButton");
    EXPECT_FALSE(active("NotEnoughCashDialog"));

    // Returns to the first vehicle, since the upgrade dialog is tried on that one.
    click("GaragePanel/LeftButton");
    EXPECT_EQ(game::MoveCamera::away, 1);
    click("GaragePanel/UpgradeButton");
    ASSERT_TRUE(active("NotEnoughUpgradeCashDialog"));
    click("NotEnoughUpgradeCashDialog/OkButton");
    EXPECT_FALSE(active("NotEnoughUpgradeCashDialog"));

    // The cash is changed while the scene is running, so the purchase must read the store at the
    // click and not a balance kept from start-up.
    store().setInt("UserCash", 1000000);
    click("GaragePanel/RightButton");
    click("GaragePanel/BuyButton");
    ASSERT_TRUE(active("BuyDialog"));
    click("BuyDialog/YesButton");
    EXPECT_FALSE(active("BuyDialog"));
    // Closing the dialog is not enough: the purchase has to be stored as well.
    EXPECT_EQ(store().getInt("Bus2Status", 0), 1);
    EXPECT_EQ(wiringFaults(), std::vector<std::string>());
}

// Follows the chest dialog, which opens by itself on an empty store and keeps the menu music off
// until it is closed.
TEST_F(SceneDataTest, ChestOpensOnFirstRunPaysItsSlotAndClosingBringsTheMusicBack) {
    engine().loadSceneNow("MainMenu");
    frames(1);
    ASSERT_TRUE(active("ChestDialog"));
    auto& music = component<platform::AudioSource>("MenuMusic");
    EXPECT_FALSE(music.enabled());

    click("Slot1/1");
    // The size of the reward is left open. What matters is that something was paid and that the
    // balance shown equals the amount stored.
    const int cash = store().getInt("UserCash", 0);
    EXPECT_GT(cash, 0);
    EXPECT_EQ(component<platform::UIText>("ChestDialog/Balance").text, std::to_string(cash));
    EXPECT_TRUE(active("Slot1/Collected1"));
    EXPECT_FALSE(component<platform::Animator>("Slot1/Reward1").enabled());
    EXPECT_TRUE(active("CollectedNotice"));

    click("ChestDialog/CloseButton");
    EXPECT_FALSE(active("ChestDialog"));
    EXPECT_FALSE(active("CollectedNotice"));
    EXPECT_TRUE(music.enabled());
    // An enabled source could still be silent, so playing is checked separately.
    EXPECT_TRUE(music.playing());
    EXPECT_EQ(wiringFaults(), std::vector<std::string>());
}

// Taking the car reloads the menu scene, this time opening on the garage with the new vehicle
// selected.
TEST_F(SceneDataTest, VehicleCardTakenFromTheMenuReopensTheMenuOnTheGarage) {
    engine().loadSceneNow("MainMenu");
    frames(1);
    click("RewardCardButton");
    ASSERT_TRUE(active("RewardCardPanel"));
    EXPECT_EQ(component<platform::UIText>("RewardCardPanel/RewardText").text, "NEW CAR UNLOCKED");
    click("RewardCardPanel/SelectCarButton");
    frames(2);
    // The scene has the same name before and after, so this line alone proves little; the panels
    // and the selected vehicle below show that the menu reopened.
    EXPECT_EQ(engine().sceneName(), "MainMenu");
    EXPECT_TRUE(active("GaragePanel"));
    EXPECT_FALSE(active("MainMenuPanel"));
    EXPECT_EQ(game::MoveCamera::away, 2);
    EXPECT_TRUE(active("VehicleInfo2"));
    EXPECT_EQ(wiringFaults(), std::vector<std::string>());
}

TEST_F(SceneDataTest, CashCardIsLeftByItsBackButton) {
    // With Card at 1 the panel gives cash; in the test above, where it is unset, it gives a car.
    store().setInt("Card", 1);
    engine().loadSceneNow("MainMenu");
    frames(1);
    click("RewardCardButton");
    // The cash is already stored when the card opens, before the panel is left.
    EXPECT_GT(store().getInt("UserCash", 0), 0);
    click("RewardCardPanel/BackButton");
    EXPECT_FALSE(active("RewardCardPanel"));
    EXPECT_TRUE(active("MainMenuPanel"));
    EXPECT_EQ(wiringFaults(), std::vector<std::string>());
}

// The parameter tells whether the intro is skipped: true clicks the skip button after a second,
// false lets the intro run out.
class IntroPath : public SceneDataTest, public ::testing::WithParamInterface<bool> {};

// Both ways out of the intro must lead to the same state, so everything after the branch is
// shared.
TEST_P(IntroPath, EndsInTheObjectiveDialogWhoseOkStartsTheLevelAfterTheCountdown) {
    const bool skipped = GetParam();
    engine().loadSceneNow("Gameplay");
    frames(1);
    EXPECT_FALSE(active("PauseButton"));
    EXPECT_FALSE(active("ObjectiveDialog"));
    if (skipped) {
        seconds(1.0);
        click("SkipButton");
    } else {
        seconds(6.1);
    }
    EXPECT_TRUE(active("ObjectiveDialog"));
    EXPECT_FALSE(active("SkipButton"));
    EXPECT_FALSE(active("IntroCamera"));

    click("ObjectiveDialog/OkButton");
    EXPECT_FALSE(active("ObjectiveDialog"));
    // The two waits bracket a countdown of three seconds: at 2.9 no enemy may be active yet, and
    // at 3.1 the level must be on.
    seconds(2.9);
    EXPECT_EQ(activeTagged("Enemy"), 0) << "the level turned on before the countdown ended";
    seconds(0.2);
    EXPECT_EQ(activeTagged("Enemy"), 1);
    // No level was stored, so the first level is played and its required count is entry 0 of the
    // list.
    EXPECT_EQ(component<platform::UIText>("KillText").text,
              "0/" + std::to_string(game::SceneManagerG::MyManager->LevelsEnemy[0]));
    EXPECT_TRUE(active("PauseButton"));
    EXPECT_TRUE(component<platform::AudioSource>("GPSound").playing());
    EXPECT_FALSE(active("IntroSound"));
    // Each step of the countdown has to clear up after itself; a camera or digit left on would
    // stay over the level.
    for (const char* countdown : {"CountdownCamera1", "CountdownCamera2", "CountdownCamera3",
                                  "Count3", "Count2", "Count1", "CountdownBackdrop"})
        EXPECT_FALSE(active(countdown)) << countdown;
    EXPECT_EQ(wiringFaults(), std::vector<std::string>());
}

// Bool() supplies false and true, so both ways are run.
INSTANTIATE_TEST_SUITE_P(SceneData, IntroPath, ::testing::Bool());

// Loads all ten levels in turn within one test, so a failure has to name its level.
TEST_F(SceneDataTest, EveryLevelNeedsNoFewerKillsThanItPlacesAndReleasesItsEnemyNearThePlayer) {
    for (int level = 1; level <= 10; ++level) {
        store().setInt("CurrentLevel", level);
        engine().loadSceneNow("Gameplay");
        frames(1);
        ASSERT_TRUE(game::SceneManagerG::MyManager);
        auto& manager = *game::SceneManagerG::MyManager.get();
        // Asserted first, since the figures below would mean nothing if the load had ignored the
        // stored level.
        ASSERT_EQ(manager.levelNo, level);
        // Called directly, which starts the level without playing the intro and countdown ten
        // times.
        manager.LevelOn();
        ASSERT_TRUE(game::GameplayScript::MyGameplay);
        auto& gameplay = *game::GameplayScript::MyGameplay.get();
        EXPECT_GE(gameplay.TotalEnemy, gameplay.LevelsAi) << "level " << level;
        EXPECT_GT(gameplay.LevelsAi, 0) << "level " << level;
        const auto released = engine().findAllWithTag("Enemy");
        // Just one enemy is out at the start, however many the level holds.
        ASSERT_EQ(released.size(), 1u) << "level " << level;
        // The distance is bounded on both sides: under 100 units the enemy can be met soon, and
        // over 10 it does not appear on top of the player.
        const float distance = glm::length(released[0]->position() - manager.activeCar->position());
        EXPECT_LT(distance, 100.0f) << "level " << level;
        EXPECT_GT(distance, 10.0f) << "level " << level;
    }
    // One check covers all ten loads, as the log keeps everything written during the test.
    EXPECT_EQ(wiringFaults(), std::vector<std::string>());
}

// Only the played level carves its walkers' ground; every walker of the level, placed or
// allied, stands on it, and a level with a finish shows a full distance bar at its start.
TEST_F(SceneDataTest, EveryLevelBuildsItsOwnNavigationMeshUnderItsWalkers) {
    // Fetched once and used across all the loads, so the navigator has to outlive the scenes.
    auto& navigator = engine().service<platform::Navigation>()->navigator();
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        store().setInt("CurrentLevel", level);
        engine().loadSceneNow("Gameplay");
        frames(1);
        int built = 0;
        for (auto* surface : engine().findComponents<platform::NavMeshSurface>())
            built += surface->built() ? 1 : 0;
        // Exactly one surface may be built: none would leave the walkers without ground, and more
        // would mean that levels not being played were carved too.
        EXPECT_EQ(built, 1);
        auto& manager = *game::SceneManagerG::MyManager.get();
        // The lists count from 0 while levels count from 1, so level 3 uses entry 2 of both the
        // enemies and the soldiers.
        for (auto* group : {manager.levels[level - 1].get(), manager.levelsSoldier[level - 1].get()})
            for (auto* walker : group->children()) {
                // Only objects with this script are held to standing on the mesh; others in the
                // groups are passed over.
                if (!walker->getComponent<game::policeChaseTargetScript>()) continue;
                EXPECT_TRUE(navigator.nearestPoint(walker->position(), 1.0f, 1.5f)) << walker->name();
            }
        manager.LevelOn();
        frames(2);
        // A bar that is found must be almost full at the start. Finding none is accepted except on
        // levels 3, 7 and 10, which must have one.
        if (auto* bar = engine().findByName("FinishDistance"))
            EXPECT_NEAR(bar->getComponent<platform::UIImage>()->fill(), 1.0f, 0.02f);
        else
            EXPECT_TRUE(level != 3 && level != 7 && level != 10);
    }
    EXPECT_EQ(wiringFaults(), std::vector<std::string>());
}

// Vehicle 4 and level 2 differ from each other and from 1, so mixing up the two preferences or
// ignoring them would be noticed.
TEST_F(SceneDataTest, FreeDriveFollowsTheChosenVehicleInTheChosenLevelAndPauses) {
    store().setInt("SelectedBus", 4);
    store().setInt("CurrentLevel", 2);
    engine().loadSceneNow("FreeDrive");
    frames(2);
    for (int n = 1; n <= 10; ++n) {
        // Comparing with n == 4 checks both sides: the chosen one is on and the other nine are
        // off. The levels are treated the same way with 2.
        EXPECT_EQ(active("Vehicles/Vehicle" + std::to_string(n)), n == 4) << n;
        EXPECT_EQ(active("Levels/Level" + std::to_string(n)), n == 2) << n;
    }
    auto& follow = component<platform::VehicleFollowCamera>("MainCamera");
    EXPECT_EQ(follow.target.get(),
              object("Vehicles/Vehicle4").getComponent<platform::CarController>());
    // After only two frames the camera must already be near the vehicle, not still on its way from
    // where the scene placed it.
    EXPECT_LT(glm::length(object("MainCamera").position() - object("Vehicles/Vehicle4").position()),
              20.0f);

    click("PauseButton");
    EXPECT_TRUE(active("PauseDialog"));
    // No frame runs between the click and this check, so the click itself must stop time; the same
    // goes for resuming.
    EXPECT_EQ(engine().timeScale(), 0.0f);
    click("PauseDialog/ResumeButton");
    EXPECT_FALSE(active("PauseDialog"));
    EXPECT_EQ(engine().timeScale(), 1.0f);
    EXPECT_EQ(wiringFaults(), std::vector<std::string>());
}

// The parameter is the level number, counted from 1. Both helpers look things up anew, and car()
// needs a gameplay scene to be loaded.
class EveryLevel : public SceneDataTest, public ::testing::WithParamInterface<int> {
protected:
    SceneObject& car() { return *game::SceneManagerG::MyManager->activeCar.get(); }
    std::string world() { return "Level" + std::to_string(GetParam()) + "World"; }
};

TEST_P(EveryLevel, CarDroppedAtTheSpawnComesToRestOnTheRoad) {
    open("Gameplay", GetParam());
    const platform::Vec3 spawn = game::SceneManagerG::MyManager->spawnP[GetParam() - 1].position;
    // Without this a car placed directly on the road would pass, and the fall would go untested.
    EXPECT_GT(car().position().y, 0.3f) << "the car starts above the road";
    seconds(2.0);
    // Tight bounds on x and z show that the car neither slides nor is pushed aside by something at
    // the spawn.
    EXPECT_NEAR(car().position().x, spawn.x, 0.05f);
    EXPECT_NEAR(car().position().y, 0.0f, 0.05f);
    EXPECT_NEAR(car().position().z, spawn.z, 0.05f);
    // The height alone could be right for an instant while the car is still moving.
    EXPECT_LT(glm::length(car().getComponent<platform::RigidBody>()->velocity()), 0.05f);
}

// Works through one level in the order a player meets its parts, moving the car by teleport. Parts
// that a level lacks are simply skipped by the loops.
TEST_P(EveryLevel, CheckpointsRememberTheCarFallZonesPutItBackAndTheFinishWins) {
    open("Gameplay", GetParam());
    // Before any checkpoint is touched the car returns to the spawn. Each checkpoint then replaces
    // that place, so the fall zones are tested against the last one.
    platform::Vec3 comeBackTo = game::SceneManagerG::MyManager->spawnP[GetParam() - 1].position;
    for (auto* checkpoint : partsOf(world(), "Checkpoint")) {
        SCOPED_TRACE(checkpoint->name());
        comeBackTo = baseOf(*checkpoint);
        place(car(), comeBackTo);
        // The trigger needs a few steps of physics to notice the car.
        seconds(0.3);
        EXPECT_FALSE(checkpoint->child(0)->activeSelf()) << "its marker stays up";
    }
    for (auto* zone : partsOf(world(), "FallZone")) {
        SCOPED_TRACE(zone->name());
        place(car(), overGap(*zone, object(world())));
        // Covers the whole sequence: the fall, the return and settling again. The half unit of
        // tolerance below allows for how the car comes to rest.
        seconds(3.0);
        EXPECT_NEAR(car().position().x, comeBackTo.x, 0.5f);
        EXPECT_NEAR(car().position().y, comeBackTo.y, 0.5f);
        EXPECT_NEAR(car().position().z, comeBackTo.z, 0.5f);
    }
    const auto finishes = partsOf(world(), "Finish");
    // Levels without a finish are allowed, in which case the loop below does nothing.
    ASSERT_LE(finishes.size(), 1u);
    for (auto* finish : finishes) {
        place(car(), baseOf(*finish));
        seconds(0.2);
        // The win is registered at once but shown later: at 0.2 seconds the image is still off,
        // and by 2.2 it must be on and the game marked complete.
        EXPECT_TRUE(game::CompleteFailScript::iscomplete);
        EXPECT_FALSE(component<platform::UIImage>("completeImg").enabled());
        seconds(2.0);
        EXPECT_TRUE(component<platform::UIImage>("completeImg").enabled());
        EXPECT_TRUE(game::GameplayScript::isGameComplete);
    }
    EXPECT_EQ(wiringFaults(), std::vector<std::string>());
}

// The end of Range is left out, so this runs levels 1 to 10.
INSTANTIATE_TEST_SUITE_P(SceneData, EveryLevel, ::testing::Range(1, 11));

// Takes each traffic vehicle in turn, checks its parts, and drops the player's car in front of
// those that follow a path.
TEST_F(SceneDataTest, EveryTrafficVehicleTurnsFourWheelsAndStopsForThePlayersCar) {
    open("Gameplay", 1);
    SceneObject& car = *game::SceneManagerG::MyManager->activeCar.get();
    const platform::Vec3 spawn = car.position();
    // Counted so that the test cannot pass merely because no vehicle with a path was found.
    int pathVehicles = 0;
    for (auto* vehicle : engine().findAllWithTag("Traffic")) {
        SCOPED_TRACE(vehicle->name());
        EXPECT_EQ(vehicle->layer(), 12);
        auto* handler = vehicle->getComponent<game::TrafficHandlerScript>();
        ASSERT_NE(handler, nullptr);
        EXPECT_TRUE(engine().scenes().templateExists(handler->pieces)) << handler->pieces;
        ASSERT_GE(vehicle->childCount(), 4u);
        // The wheels must be the first four children, as they are found by position and not by
        // name.
        for (std::size_t wheel = 0; wheel < 4; ++wheel) {
            auto* spinner = vehicle->child(wheel)->getComponent<platform::ContinuousSpinner>();
            ASSERT_NE(spinner, nullptr) << "wheel " << wheel;
            EXPECT_TRUE(spinner->enabled());
        }
        auto* follower = vehicle->getComponent<platform::SplinePathFollower>();
        if (!follower) continue;  // a truck drives straight on
        ++pathVehicles;
        EXPECT_TRUE(follower->loop);
        EXPECT_GE(follower->points.size(), 3u);
        // The car pulls up just ahead: the vehicle's volume sees it and it stops.
        place(car, vehicle->position() + vehicle->forward() * 6.0f);
        seconds(0.2);
        EXPECT_TRUE(follower->paused());
        // The first wheel stands for all four.
        EXPECT_FALSE(vehicle->child(0)->getComponent<platform::ContinuousSpinner>()->enabled());
        // The car is taken away again so that it does not hold up the next vehicle or get in its
        // way.
        place(car, spawn);
        seconds(0.1);
    }
    EXPECT_GE(pathVehicles, 1);
    EXPECT_EQ(wiringFaults(), std::vector<std::string>());
}

// Every level's world runs in every load, so one load sees all trucks and ball launchers.
TEST_F(SceneDataTest, TrucksDriveOffBallsFlyAcrossAndMinesShoveOrBlastTheCar) {
    open("Gameplay", 8);
    seconds(1.0);
    // Balls are found by name and counted, since a loop that meets none would pass without testing
    // anything.
    int thrown = 0;
    for (auto& ball : engine().objects()) {
        if (ball->name() != "Ball") continue;
        ++thrown;
        EXPECT_GT(glm::length(ball->getComponent<platform::RigidBody>()->velocity()), 5.0f);
    }
    EXPECT_GE(thrown, 1);
    seconds(2.0);
    int trucks = 0;
    for (auto* vehicle : engine().findAllWithTag("Traffic")) {
        if (vehicle->getComponent<platform::SplinePathFollower>()) continue;
        ++trucks;
        const auto velocity = vehicle->getComponent<platform::RigidBody>()->velocity();
        // The dot product is the speed along the vehicle's own heading, so a truck sliding
        // sideways or rolling backwards fails however fast it goes.
        EXPECT_GT(glm::dot(velocity, vehicle->forward()), 5.0f) << vehicle->name();
        EXPECT_NEAR(vehicle->position().y, 0.0f, 0.1f) << vehicle->name();
    }
    EXPECT_GE(trucks, 1);

    // The robot yard's mine shoves the car; the military base's live range blasts it.
    SceneObject& car = *game::SceneManagerG::MyManager->activeCar.get();
    SceneObject& mine = object("Level10World/Mine1");
    place(car, baseOf(mine));
    // The wait is short because the upward speed fades: at 9.81 gravity takes away about 1.5 units
    // per second in this time.
    seconds(0.15);
    EXPECT_FALSE(mine.findChild("Marker")->activeSelf());
    EXPECT_GT(car.getComponent<platform::RigidBody>()->velocity().y, 1.0f);
    EXPECT_TRUE(car.activeSelf());
    // This mine comes last because it puts the car out of action, after which nothing more could
    // be tried with it.
    place(car, baseOf(object("Level8World/Mine1")));
    seconds(0.15);
    EXPECT_FALSE(car.activeSelf());
    EXPECT_TRUE(game::GameplayScript::isGameComplete);
    EXPECT_EQ(wiringFaults(), std::vector<std::string>());
}

// The parameter is the level number. vehicle() searches the scene at each call, so it stays right
// after the reloads in the test below.
class FreeDriveLevel : public SceneDataTest, public ::testing::WithParamInterface<int> {
protected:
    SceneObject& vehicle() { return object("Vehicles/Vehicle1"); }
    std::string level() { return "Levels/Level" + std::to_string(GetParam()); }
};

// Tries the three outcomes of a free drive: a hurdle costs health, the finish wins and a fall
// fails.
TEST_P(FreeDriveLevel, HurdlesWearTheHealthTheFinishWinsAndFallZonesFail) {
    open("FreeDrive", GetParam());
    seconds(1.5);
    EXPECT_NEAR(vehicle().position().y, 0.0f, 0.05f) << "the car settles on the road";

    // Driven into a hurdle, the car loses a tenth of its health.
    SceneObject& hurdle = object(level() + "/Hurdle1");
    EXPECT_EQ(hurdle.tag(), "Hurdls");
    // Starts the car 5 units short of the hurdle along z. Its height is the hurdle's foot: a
    // hurdle centred at y 0.5 with a scale of 1 gives y 0.
    const platform::Vec3 before = hurdle.position() - platform::Vec3(0.0f, 0.0f, 5.0f);
    place(vehicle(),
          platform::Vec3(before.x, hurdle.position().y - hurdle.localScale().y / 2, before.z));
    // Driven through its driving input, as the on-screen accelerator does.
    auto& driving = component<game::VehicleStandardInput>("Vehicles/Vehicle1");
    driving.SetRaceInput(1.0f);
    seconds(2.0);
    // The narrow tolerance also shows that one crash is charged once, though the car may keep
    // pressing against the hurdle.
    EXPECT_NEAR(component<platform::UIImage>("Canvas/HealthBar").fill(), 0.9f, 1e-4f);
    // Released so that the car does not drive off from the finish when it is put there.
    driving.SetRaceInput(0.0f);

    place(vehicle(), baseOf(object(level() + "/Finish")));
    seconds(2.1);
    EXPECT_TRUE(active("Canvas/CompleteDialog"));
    // A win must not bring up the failure dialog as well.
    EXPECT_FALSE(active("Canvas/FailDialog"));

    // Each fall is tried in a fresh load; the spots are read first, as loading drops the old
    // scene's objects.
    std::vector<platform::Vec3> drops;
    for (auto* zone : partsOf(level(), "FallZone"))
        drops.push_back(overGap(*zone, object(level())));
    for (const auto& drop : drops) {
        SCOPED_TRACE(::testing::Message() << "drop at z " << drop.z);
        // Starts over each time because a finished drive would leave its dialog up and hide the
        // result of the next fall.
        open("FreeDrive", GetParam());
        place(vehicle(), drop);
        seconds(3.5);
        EXPECT_TRUE(active("Canvas/FailDialog"));
        EXPECT_FALSE(active("Canvas/CompleteDialog"));
    }
    EXPECT_EQ(wiringFaults(), std::vector<std::string>());
}

// Runs levels 1 to 10, the upper end being left out.
INSTANTIATE_TEST_SUITE_P(SceneData, FreeDriveLevel, ::testing::Range(1, 11));

// With no mission controller in the free drive, the car's collision health fails the level
// through the free-drive handler.
TEST_F(SceneDataTest, FreeDriveCarWornOutOnHurdlesFailsTheLevel) {
    open("FreeDrive", 1);
    SceneObject& car = object("Vehicles/Vehicle1");
    SceneObject& hurdle = object("Levels/Level1/Hurdle1");
    auto& controller = component<platform::CarController>("Vehicles/Vehicle1");
    auto& driving = component<game::VehicleStandardInput>("Vehicles/Vehicle1");
    // The car starts 5 units before the hurdle and 0.6 below its centre, the same place for each
    // crash.
    const platform::Vec3 runUp = hurdle.position() - platform::Vec3(0.0f, 0.6f, 5.0f);
    // Ten crashes at a tenth each use up the full health: 1.0, 0.9 and so on down to 0.
    for (int crash = 1; crash <= 10; ++crash) {
        place(car, runUp);
        driving.SetRaceInput(1.0f);
        seconds(1.2);
        // Letting go before the next teleport gives each run the same standing start.
        driving.SetRaceInput(0.0f);
    }
    // An exact zero is required, although repeatedly subtracting a tenth in floating point need
    // not end on one.
    EXPECT_EQ(component<platform::UIImage>("Canvas/HealthBar").fill(), 0.0f);
    EXPECT_EQ(component<platform::UIText>("Canvas/ScoreText").text, "0");
    EXPECT_FALSE(controller.engineOn);
    // The explosion is looked for among the car's own children.
    EXPECT_NE(car.findChild("FxExplosion"), nullptr);
    // The failure dialog is only required some seconds after the wreck, so the scene has to keep
    // running once the engine is off.
    seconds(4.9);
    EXPECT_TRUE(active("Canvas/FailDialog"));
    EXPECT_EQ(wiringFaults(), std::vector<std::string>());
}

}  // namespace
