// The shipped scene data, loaded and played through the real engine: every scene loads, its
// wiring runs without faults, and the roads between its panels and dialogs lead where they
// should.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "../support/TestScene.h"
#include "app/GameRun.h"
#include "app/Paths.h"
#include "garage/MoveCamera.h"
#include "garage/WheelRotateScript1.h"
#include "level/GameplayScript.h"
#include "level/SceneManagerG.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/packages/CarController.h"
#include "platform/packages/Minimap.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIText.h"

namespace {

using platform::SceneObject;

class SceneDataTest : public ::testing::Test {
protected:
    SceneDataTest()
        : store_(platform::PreferenceStore::inMemory()),
          run_(std::make_unique<app::GameRun>(app::assetsDir(), *store_,
                                              platform::LocalAds::Mode::Scripted)) {}

    platform::Engine& engine() { return run_->engine(); }
    platform::PreferenceStore& store() { return *store_; }
    void frames(int count) {
        for (int i = 0; i < count; ++i) engine().runFrame(testing_support::frame);
    }
    void seconds(double s) { testing_support::runFor(engine(), s); }

    // "Panel/Child/Grandchild": the first object of the scene named like the first part,
    // active or not, then children by name.
    SceneObject& object(const std::string& path) {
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
        if (!found) throw std::runtime_error("no object " + path);
        return *found;
    }
    template <class T>
    T& component(const std::string& path) {
        T* c = object(path).getComponent<T>();
        if (!c) throw std::runtime_error("no such component on " + path);
        return *c;
    }
    bool active(const std::string& path) { return object(path).activeInHierarchy(); }
    void click(const std::string& path) {
        ASSERT_TRUE(component<platform::UIButton>(path).click()) << path << " cannot be clicked";
    }

    // Lines the engine writes when scene wiring names something that is not there.
    std::vector<std::string> wiringFaults() const {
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

    platform::LogCapture log;

private:
    std::unique_ptr<platform::PreferenceStore> store_;
    std::unique_ptr<app::GameRun> run_;
};

class EveryScene : public SceneDataTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(EveryScene, LoadsAndPlaysWithoutWiringFaults) {
    ASSERT_NO_THROW(engine().loadSceneNow(GetParam()));
    seconds(12.0);
    EXPECT_EQ(engine().sceneName(), GetParam());
    EXPECT_EQ(wiringFaults(), std::vector<std::string>());
    for (auto& o : engine().objects()) {
        auto* button = o->getComponent<platform::UIButton>();
        if (!button) continue;
        EXPECT_FALSE(button->clickBindings().empty() && button->pressBindings().empty())
            << "button '" << o->name() << "' under '" << (o->parent() ? o->parent()->name() : "")
            << "' is bound to nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryScene,
                         ::testing::Values("MainMenu", "Gameplay", "FreeDrive"));

TEST_F(SceneDataTest, ExtraEnemyTemplatesCopyAsEnemiesWithAMissileTarget) {
    engine().loadSceneNow("Gameplay");
    auto* gameplay = engine().findComponent<game::GameplayScript>(true);
    ASSERT_NE(gameplay, nullptr);
    EXPECT_NE(gameplay->AIPrefab1, gameplay->AIPrefab2);
    for (const auto& name : {gameplay->AIPrefab1, gameplay->AIPrefab2}) {
        SceneObject* copy = engine().instantiate(name, platform::Vec3(0.0f, 10.0f, 10.0f),
                                                 platform::identityRotation());
        ASSERT_NE(copy, nullptr) << name;
        EXPECT_EQ(copy->tag(), "Enemy") << name;
        EXPECT_EQ(copy->layer(), 10) << name;
        ASSERT_NE(copy->child(0), nullptr) << name;
        EXPECT_EQ(copy->child(0)->tag(), "Missile") << name;
        ASSERT_NE(copy->getComponent<platform::MinimapMarker>(), nullptr) << name;
        EXPECT_TRUE(copy->getComponent<platform::MinimapMarker>()->markerActive) << name;
    }
    EXPECT_EQ(wiringFaults(), std::vector<std::string>());
}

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
    frames(1);
    EXPECT_FALSE(active("Level1Lock"));
    EXPECT_FALSE(active("Level2Lock"));
    EXPECT_TRUE(active("Level3Lock"));

    click("Level2Button");
    seconds(1.2);
    EXPECT_EQ(engine().sceneName(), "Gameplay");
    EXPECT_EQ(store().getInt("CurrentLevel", 0), 2);
    EXPECT_EQ(wiringFaults(), std::vector<std::string>());
}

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

    click("GaragePanel/LeftButton");
    EXPECT_EQ(game::MoveCamera::away, 1);
    click("GaragePanel/UpgradeButton");
    ASSERT_TRUE(active("NotEnoughUpgradeCashDialog"));
    click("NotEnoughUpgradeCashDialog/OkButton");
    EXPECT_FALSE(active("NotEnoughUpgradeCashDialog"));

    store().setInt("UserCash", 1000000);
    click("GaragePanel/RightButton");
    click("GaragePanel/BuyButton");
    ASSERT_TRUE(active("BuyDialog"));
    click("BuyDialog/YesButton");
    EXPECT_FALSE(active("BuyDialog"));
    EXPECT_EQ(store().getInt("Bus2Status", 0), 1);
    EXPECT_EQ(wiringFaults(), std::vector<std::string>());
}

TEST_F(SceneDataTest, ChestOpensOnFirstRunPaysItsSlotAndClosingBringsTheMusicBack) {
    engine().loadSceneNow("MainMenu");
    frames(1);
    ASSERT_TRUE(active("ChestDialog"));
    auto& music = component<platform::AudioSource>("MenuMusic");
    EXPECT_FALSE(music.enabled());

    click("Slot1/1");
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
    EXPECT_TRUE(music.playing());
    EXPECT_EQ(wiringFaults(), std::vector<std::string>());
}

TEST_F(SceneDataTest, VehicleCardTakenFromTheMenuReopensTheMenuOnTheGarage) {
    engine().loadSceneNow("MainMenu");
    frames(1);
    click("RewardCardButton");
    ASSERT_TRUE(active("RewardCardPanel"));
    EXPECT_EQ(component<platform::UIText>("RewardCardPanel/RewardText").text, "NEW CAR UNLOCKED");
    click("RewardCardPanel/SelectCarButton");
    frames(2);
    EXPECT_EQ(engine().sceneName(), "MainMenu");
    EXPECT_TRUE(active("GaragePanel"));
    EXPECT_FALSE(active("MainMenuPanel"));
    EXPECT_EQ(game::MoveCamera::away, 2);
    EXPECT_TRUE(active("VehicleInfo2"));
    EXPECT_EQ(wiringFaults(), std::vector<std::string>());
}

TEST_F(SceneDataTest, CashCardIsLeftByItsBackButton) {
    store().setInt("Card", 1);
    engine().loadSceneNow("MainMenu");
    frames(1);
    click("RewardCardButton");
    EXPECT_GT(store().getInt("UserCash", 0), 0);
    click("RewardCardPanel/BackButton");
    EXPECT_FALSE(active("RewardCardPanel"));
    EXPECT_TRUE(active("MainMenuPanel"));
    EXPECT_EQ(wiringFaults(), std::vector<std::string>());
}

class IntroPath : public SceneDataTest, public ::testing::WithParamInterface<bool> {};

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
    seconds(2.9);
    EXPECT_EQ(activeTagged("Enemy"), 0) << "the level turned on before the countdown ended";
    seconds(0.2);
    EXPECT_EQ(activeTagged("Enemy"), 1);
    EXPECT_EQ(component<platform::UIText>("KillText").text,
              "0/" + std::to_string(game::SceneManagerG::MyManager->LevelsEnemy[0]));
    EXPECT_TRUE(active("PauseButton"));
    EXPECT_TRUE(component<platform::AudioSource>("GPSound").playing());
    EXPECT_FALSE(active("IntroSound"));
    for (const char* countdown : {"CountdownCamera1", "CountdownCamera2", "CountdownCamera3",
                                  "Count3", "Count2", "Count1", "CountdownBackdrop"})
        EXPECT_FALSE(active(countdown)) << countdown;
    EXPECT_EQ(wiringFaults(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(EndedOrSkipped, IntroPath, ::testing::Bool());

TEST_F(SceneDataTest, EveryLevelNeedsNoFewerKillsThanItPlacesAndReleasesItsEnemyNearThePlayer) {
    for (int level = 1; level <= 10; ++level) {
        store().setInt("CurrentLevel", level);
        engine().loadSceneNow("Gameplay");
        frames(1);
        ASSERT_TRUE(game::SceneManagerG::MyManager);
        auto& manager = *game::SceneManagerG::MyManager.get();
        ASSERT_EQ(manager.levelNo, level);
        manager.LevelOn();
        ASSERT_TRUE(game::GameplayScript::MyGameplay);
        auto& gameplay = *game::GameplayScript::MyGameplay.get();
        EXPECT_GE(gameplay.TotalEnemy, gameplay.LevelsAi) << "level " << level;
        EXPECT_GT(gameplay.LevelsAi, 0) << "level " << level;
        const auto released = engine().findAllWithTag("Enemy");
        ASSERT_EQ(released.size(), 1u) << "level " << level;
        const float distance = glm::length(released[0]->position() - manager.activeCar->position());
        EXPECT_LT(distance, 100.0f) << "level " << level;
        EXPECT_GT(distance, 10.0f) << "level " << level;
    }
    EXPECT_EQ(wiringFaults(), std::vector<std::string>());
}

TEST_F(SceneDataTest, FreeDriveFollowsTheChosenVehicleInTheChosenLevelAndPauses) {
    store().setInt("SelectedBus", 4);
    store().setInt("CurrentLevel", 2);
    engine().loadSceneNow("FreeDrive");
    frames(2);
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(active("Vehicles/Vehicle" + std::to_string(n)), n == 4) << n;
        EXPECT_EQ(active("Levels/Level" + std::to_string(n)), n == 2) << n;
    }
    auto& follow = component<platform::VehicleFollowCamera>("MainCamera");
    EXPECT_EQ(follow.target.get(),
              object("Vehicles/Vehicle4").getComponent<platform::CarController>());
    EXPECT_LT(glm::length(object("MainCamera").position() - object("Vehicles/Vehicle4").position()),
              20.0f);

    click("PauseButton");
    EXPECT_TRUE(active("PauseDialog"));
    EXPECT_EQ(engine().timeScale(), 0.0f);
    click("PauseDialog/ResumeButton");
    EXPECT_FALSE(active("PauseDialog"));
    EXPECT_EQ(engine().timeScale(), 1.0f);
    EXPECT_EQ(wiringFaults(), std::vector<std::string>());
}

}  // namespace
