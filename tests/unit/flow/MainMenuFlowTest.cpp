/*
 * Drives the main menu's buttons and level selection against a small scene, and checks what they
 * store, which scene opens and when. loadMenu writes that scene with a chosen number of locks and
 * loads it, but leaves the first frame to the test. A test can therefore change the store, the
 * locks or the time scale before the scripts first act. The tests that loop call loadMenu again on
 * each pass to return to a fresh menu.
 */
#include "../support/GameFixture.h"
#include "flow/LevelSelectionScript.h"
#include "flow/MainMenuScript.h"
#include "platform/ui/UIImage.h"

using game::LevelSelectionScript;
using game::MainMenuScript;
using nlohmann::json;
using testing_support::sceneObject;

namespace {

class MainMenuFlowTest : public testing_support::GameFixture {
protected:
    // The menu, ten lock marks (ids 11..20) and the loading image; LOCKS shortens the array.
    void loadMenu(int locks = 10) {
        json objects = json::array(), lockIds = json::array();
        // Lock n has id 10 + n and is entry n - 1 of the array, so Lock1 is id 11 and comes first.
        for (int n = 1; n <= locks; ++n) {
            lockIds.push_back(10 + n);
            objects.push_back(sceneObject(10 + n, "Lock" + std::to_string(n)));
        }
        objects.push_back(
            sceneObject(2, "Loading", json::array({testing_support::component("UIImage")})));
        objects.push_back(sceneObject(
            1, "Menu",
            json::array({testing_support::component("MainMenuScript"),
                         testing_support::component("LevelSelectionScript",
                                                    {{"locks", lockIds}, {"Loading", 2}})})));
        // Choosing a level loads this scene, so it has to exist; an empty one is enough.
        assets.writeScene("Gameplay", {{"objects", json::array()}});
        load(objects, "MainMenu");
        // The image is turned off so that a test can see it being turned on.
        component<platform::UIImage>("Loading").setEnabled(false);
    }
    LevelSelectionScript& selection() { return component<LevelSelectionScript>("Menu"); }
    MainMenuScript& menu() { return component<MainMenuScript>("Menu"); }
    // Takes the same count as loadMenu, because every name up to it is looked up.
    int hiddenLocks(int locks = 10) {
        int hidden = 0;
        for (int n = 1; n <= locks; ++n)
            hidden += object("Lock" + std::to_string(n)).activeSelf() ? 0 : 1;
        return hidden;
    }
};

TEST_F(MainMenuFlowTest, EachModeButtonStoresItsModeAndOpensTheFreeDrive) {
    // Written before any click, since the mode buttons open this scene.
    assets.writeScene("FreeDrive", json{{"objects", json::array()}});
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        loadMenu();
        frames(1);
        mode == 1 ? menu().HeightModeBtnClicked() : menu().RiverModeBtnClicked();
        // The mode is stored within the click; the default 0 matches neither mode, so a missing
        // value would fail.
        EXPECT_EQ(store().getInt("Mode", 0), mode);
        frames(1);
        EXPECT_EQ(engine().sceneName(), "FreeDrive");
    }
}

TEST_F(MainMenuFlowTest, StartUpShowsTheBannerAndButtonsReachTheStoreAndQuit) {
    loadMenu();
    frames(1);
    EXPECT_TRUE(ads().initialized());
    EXPECT_TRUE(ads().bannerShown());
    menu().LikeBtnClicked();
    EXPECT_EQ(engine().lastOpenedLink(), "market://details?id=com.robocarpatrol.game");
    menu().MoreBtnClicked();
    EXPECT_EQ(engine().lastOpenedLink(), "market://search?q=pub:Robocar Patrol Studio");
    // Checked after the two link buttons, to show that neither of them asks to quit.
    EXPECT_FALSE(engine().quitRequested());
    menu().YesBtnClicked();
    EXPECT_TRUE(engine().quitRequested());
}

TEST_F(MainMenuFlowTest, LocksHideForTheUnlockedLevels) {
    // The expected count is the stored number held between 1 and the number of locks: 3 hides 3,
    // 11 hides 4 of 4, -2 hides 1 and 50 hides 10.
    const struct {
        int storedUnlocked;  // 0: never written
        int locks;
        int hidden;
    } cases[] = {{0, 10, 1},
                 {3, 10, 3},
                 {11, 10, 10},
                 {11, 4, 4},
                 // A damaged value still leaves level 1 open, or no level could ever be won.
                 {-2, 10, 1},
                 {50, 10, 10}};
    for (const auto& c : cases) {
        store().clear();
        if (c.storedUnlocked) store().setInt("totalLevels", c.storedUnlocked);
        loadMenu(c.locks);
        // Odd locks start off and even ones on, so the script has to work both ways: with 3
        // unlocked it must hide Lock2 and show Lock5, Lock7 and Lock9.
        for (int n = 1; n <= c.locks; ++n) object("Lock" + std::to_string(n)).setActive(n % 2 == 0);
        // Time is stopped before the first frame, which must set it going again.
        engine().setTimeScale(0.0f);
        frames(1);
        EXPECT_EQ(engine().timeScale(), 1.0f);
        EXPECT_EQ(hiddenLocks(c.locks), c.hidden) << "totalLevels " << c.storedUnlocked;
        // The hidden locks are the first ones.
        if (c.hidden < c.locks) {
            EXPECT_TRUE(object("Lock" + std::to_string(c.hidden + 1)).activeSelf());
        }
    }
}

TEST_F(MainMenuFlowTest, ChoosingALevelLoadsGameplayAfterOnePointOneSecondsWithOrWithoutAdvert) {
    for (bool advertReady : {true, false}) {
        ads().settings().interstitialAvailable = advertReady;
        // The count carries over between passes, so the difference is what gets compared.
        const int advertsBefore = ads().interstitialsShown();
        loadMenu();
        frames(1);
        selection().LevelButtonClicked(2);
        // Buttons count from 0 and stored levels from 1, so button 2 stores level 3.
        EXPECT_EQ(store().getInt("CurrentLevel", 1), 3);
        EXPECT_TRUE(component<platform::UIImage>("Loading").enabled());
        // One frame before 1.1 s the menu is still open, though the advert has already been shown
        // if there was one; the next frame changes the scene.
        seconds(1.1 - testing_support::frame);
        EXPECT_EQ(engine().sceneName(), "MainMenu");
        EXPECT_EQ(ads().interstitialsShown() - advertsBefore, advertReady ? 1 : 0);
        frames(1);
        EXPECT_EQ(engine().sceneName(), "Gameplay") << "advert ready " << advertReady;
    }
}

}  // namespace
