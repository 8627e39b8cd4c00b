/*
 * Checks the free-drive level handler: which vehicle and level it activates from the stored
 * choice, and how winning, failing and pausing play out. The store has to be filled before
 * loadFreeDrive, because the handler reads it while starting up. After that the tests call the
 * handler's button and ending methods directly and step simulated time to see dialogs, adverts and
 * stored progress change. No driving or physics is involved.
 */
#include "../support/GameFixture.h"
#include "level/GameplayHandlerScript.h"
#include "platform/packages/VehicleFollowCamera.h"

using game::GameplayHandlerScript;
using nlohmann::json;
using testing_support::binding;
using testing_support::sceneObject;

namespace {

class GameplayHandlerScriptTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ads().initialize();
    }
    // Ten garage vehicles (ids 11..20) and LEVEL_ENTRIES level objects (ids 31..).
    void loadFreeDrive(int vehicleEntries = 10, int levelEntries = 10) {
        json objects = json::array(), vehicles = json::array(), levels = json::array();
        for (int n = 1; n <= vehicleEntries; ++n) {
            vehicles.push_back(10 + n);
            // Vehicles load inactive and levels active, so the handler has to switch the chosen
            // vehicle on and the other levels off.
            objects.push_back(sceneObject(
                10 + n, "Vehicle" + std::to_string(n),
                json::array({testing_support::component("CarController")}), json::array(), false));
        }
        for (int n = 1; n <= levelEntries; ++n) {
            levels.push_back(30 + n);
            objects.push_back(sceneObject(30 + n, "Level" + std::to_string(n)));
        }
        for (auto [id, name] :
             {std::pair{2, "CompleteDialog"}, {3, "FailDialog"}, {4, "PauseDialog"}})
            objects.push_back(sceneObject(id, name, json::array(), json::array(), false));
        objects.push_back(sceneObject(
            5, "FollowCamera", json::array({testing_support::component("VehicleFollowCamera")})));
        objects.push_back(sceneObject(1, "Handler",
                                      json::array({testing_support::component(
                                          "GameplayHandlerScript", {{"CompleteDialog", 2},
                                                                    {"failDia", 3},
                                                                    {"PauseDialog", 4},
                                                                    {"Vehicles", vehicles},
                                                                    {"cam", {{"ref", 5}}},
                                                                    {"Levels", levels}})})));
        load(objects, "Gameplay");
        // The handler makes its selection in this first frame.
        frames(1);
    }
    GameplayHandlerScript& handler() { return component<GameplayHandlerScript>("Handler"); }
    // The camera holds a component, so this goes back to the object that owns it. Null means
    // nothing is being followed.
    platform::SceneObject* followed() {
        auto* car = component<platform::VehicleFollowCamera>("FollowCamera").target.get();
        return car ? &car->object() : nullptr;
    }
    // Returns the whole list rather than one name, so a comparison also catches a second level
    // left switched on.
    std::vector<std::string> activeLevels() {
        std::vector<std::string> names;
        for (int n = 1; n <= 10; ++n)
            if (object("Level" + std::to_string(n)).activeSelf())
                names.push_back("Level" + std::to_string(n));
        return names;
    }
};

TEST_F(GameplayHandlerScriptTest, DrivesTheSelectedVehicleInTheStoredLevel) {
    // Valid numbers run from 1 to 10. A vehicle outside them becomes 1, a level above them 10 and
    // a level below them 1.
    const struct {
        int storedVehicle, storedLevel, vehicle, level;
    } cases[] = {{4, 2, 4, 2},
                 // Never written, or out of range: vehicle 1; the last level replays after a win.
                 {0, 11, 1, 10},
                 {11, 0, 1, 1},
                 {-1, -4, 1, 1}};
    for (const auto& c : cases) {
        store().setInt("SelectedBus", c.storedVehicle);
        store().setInt("CurrentLevel", c.storedLevel);
        loadFreeDrive();
        const std::string vehicle = "Vehicle" + std::to_string(c.vehicle);
        EXPECT_EQ(handler().currentVehicle, c.vehicle);
        EXPECT_TRUE(object(vehicle).activeSelf()) << vehicle;
        EXPECT_EQ(handler().PlayerVehicle.get(), &object(vehicle));
        EXPECT_EQ(followed(), &object(vehicle));
        EXPECT_EQ(activeLevels(), std::vector<std::string>{"Level" + std::to_string(c.level)});
    }
}

// Vehicle 4 is a valid choice, but only two entries exist. The handler then has no vehicle and the
// camera no target, while the level is still selected as usual.
TEST_F(GameplayHandlerScriptTest, ShortArraysLeaveTheMissingEntryOut) {
    store().setInt("SelectedBus", 4);
    store().setInt("CurrentLevel", 5);
    loadFreeDrive(2, 10);
    EXPECT_FALSE(handler().PlayerVehicle);
    EXPECT_EQ(followed(), nullptr);
    EXPECT_EQ(activeLevels(), std::vector<std::string>{"Level5"});
}

TEST_F(GameplayHandlerScriptTest, WinUnlocksTheNextLevelButNextReplaysTheSameOne) {
    store().setInt("CurrentLevel", 2);
    store().setInt("totalLevels", 2);
    loadFreeDrive();
    handler().completeAd();
    EXPECT_EQ(ads().interstitialsShown(), 1);
    // One frame before the two seconds are over the dialog must still be hidden, which fixes the
    // delay from both sides.
    seconds(2.0 - testing_support::frame);
    EXPECT_FALSE(object("CompleteDialog").activeSelf());
    frames(1);
    EXPECT_TRUE(object("CompleteDialog").activeSelf());
    // The win raises only the unlock count, from 2 to 3. CurrentLevel stays at 2, and that is why
    // the next button loads Level2 again.
    EXPECT_EQ(store().getInt("totalLevels", 1), 3);
    EXPECT_EQ(store().getInt("CurrentLevel", 1), 2);

    handler().NextBtnClicked();
    frames(2);  // the load, then the new handler's start-up
    EXPECT_EQ(activeLevels(), std::vector<std::string>{"Level2"});
    EXPECT_EQ(ads().interstitialsShown(), 1);
}

// The new count follows from the level just won, not from the old count: winning level 1 gives 2,
// where adding one to the stored 0 would give 1.
TEST_F(GameplayHandlerScriptTest, ADamagedUnlockCountHealsOnTheNextWin) {
    store().setInt("CurrentLevel", 1);
    store().setInt("totalLevels", 0);
    loadFreeDrive();
    handler().completeAd();
    seconds(2.1);
    EXPECT_EQ(store().getInt("totalLevels", 1), 2);
}

// The finish and then a fall zone (or the reverse) end the level once, with one advert.
TEST_F(GameplayHandlerScriptTest, TheFirstEndOfALevelIsItsOnlyOne) {
    using Step = void (GameplayHandlerScript::*)();
    const struct {
        Step first, second;
        const char* shown;
        const char* hidden;
    } cases[] = {{&GameplayHandlerScript::completeAd, &GameplayHandlerScript::failAd,
                  "CompleteDialog", "FailDialog"},
                 {&GameplayHandlerScript::failAd, &GameplayHandlerScript::completeAd, "FailDialog",
                  "CompleteDialog"}};
    for (const auto& c : cases) {
        // Written anew for each pass, since the win in the first one raises the unlock count.
        store().setInt("CurrentLevel", 2);
        store().setInt("totalLevels", 2);
        loadFreeDrive();
        const int advertsBefore = ads().interstitialsShown();
        (handler().*c.first)();
        // The second ending arrives halfway through the first one's two-second wait, before any
        // dialog is up. The five seconds after it are enough for a wrong second dialog to appear.
        seconds(1.0);
        (handler().*c.second)();
        seconds(5.0);
        EXPECT_TRUE(object(c.shown).activeSelf()) << c.shown;
        EXPECT_FALSE(object(c.hidden).activeSelf()) << c.shown;
        EXPECT_EQ(ads().interstitialsShown() - advertsBefore, 1) << c.shown;
    }
}

TEST_F(GameplayHandlerScriptTest, FailShowsItsDialogTwoSecondsLaterWithoutAnAdvert) {
    // The dialog must not depend on an advert having been shown, or a player without one would be
    // stuck after failing.
    ads().settings().interstitialAvailable = false;
    loadFreeDrive();
    handler().failAd();
    seconds(2.0);
    EXPECT_TRUE(object("FailDialog").activeSelf());
    EXPECT_EQ(ads().interstitialsShown(), 0);
}

TEST_F(GameplayHandlerScriptTest, PauseShowsAnAdvertThenFreezesWithTheDialogUp) {
    loadFreeDrive();
    handler().PauseBtnClicked();
    EXPECT_EQ(ads().interstitialsShown(), 1);
    EXPECT_TRUE(object("PauseDialog").activeSelf());
    const double pausedAt = engine().timeSeconds();
    // Frames go on being stepped, but with the time scale at zero the game clock does not advance,
    // so the two times can be compared exactly.
    seconds(5.0);
    EXPECT_EQ(engine().timeSeconds(), pausedAt);
    handler().ResumeBtnClicked();
    EXPECT_EQ(engine().timeScale(), 1.0f);
    EXPECT_FALSE(object("PauseDialog").activeSelf());
}

}  // namespace
