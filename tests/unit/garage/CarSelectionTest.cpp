/*
 * Works through the garage where the player browses, buys, upgrades and selects vehicles, with the
 * real script running on a test scene. A test usually fills the store first, loads the garage,
 * calls the methods behind the buttons, and then compares the store with the texts and panels on
 * show. The store has to be filled before the load when the opening display depends on it. Some of
 * the display, such as the browse and video buttons, is refreshed by a frame and not by the call,
 * so those checks run a frame first.
 */
#include <gtest/gtest.h>

#include "GarageSceneFixture.h"
#include "garage/MoveCamera.h"
#include "garage/WheelRotateScript1.h"

using nlohmann::json;
using testing_support::upgradedSpeed;
using testing_support::upgradePrice;
using testing_support::vehiclePrice;

namespace {

class CarSelection : public testing_support::GarageSceneFixture {};

TEST_F(CarSelection, EmptyStoreOpensOnVehicleOneOwnedOnTheMainMenu) {
    loadGarage();
    EXPECT_EQ(garage().currentBus, 1);
    EXPECT_TRUE(log.contains("Current = 1"));
    // The opening balance is written with a leading space; after a purchase or an upgrade the text
    // has none.
    EXPECT_EQ(text("CashText"), " 0");
    EXPECT_EQ(text("UpgradeText"), std::to_string(upgradePrice(1)));
    EXPECT_EQ(text("PriceText"), "");
    // Left is hidden as vehicle 1 is the first, and the buying controls are hidden as it is owned
    // from the start.
    for (const char* hidden : {"Locked", "BuyButton", "UnlockAll", "Left", "SelectionPanel"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    for (const char* visible : {"Select", "Upgrade", "Right", "MainMenuPanel", "Vehicle1", "Info1"})
        EXPECT_TRUE(shown(visible)) << visible;
    EXPECT_EQ(game::MoveCamera::away, 1);
    EXPECT_TRUE(game::WheelRotateScript1::isrotate);
    EXPECT_EQ(engine().timeScale(), 1.0f);
}

TEST_F(CarSelection, StoredSelectionOutsideTheGarageOpensOnVehicleOne) {
    // Vehicles run from 1 to 10, so 0 and 11 are the nearest values outside on either side.
    for (int stored : {0, -3, 11, 100}) {
        store().setInt("SelectedBus", stored);
        startRun();
        loadGarage();
        EXPECT_EQ(garage().currentBus, 1) << stored;
        EXPECT_EQ(game::MoveCamera::away, 1) << stored;
        EXPECT_TRUE(shown("Vehicle1")) << stored;
    }
}

TEST_F(CarSelection, OpensOnAStoredLockedVehicleWithItsPriceAndLock) {
    // No status is stored for vehicle 4, which makes it locked, yet the garage still opens on it.
    store().setInt("SelectedBus", 4);
    store().setInt("UserCash", 250);
    loadGarage();
    EXPECT_EQ(garage().currentBus, 4);
    EXPECT_EQ(game::MoveCamera::away, 4);
    EXPECT_EQ(text("CashText"), " 250");
    EXPECT_EQ(text("PriceText"), std::to_string(vehiclePrice(4)) + " XP");
    for (const char* visible :
         {"Locked", "BuyButton", "UnlockAll", "Select", "Vehicle1", "Vehicle4", "Info4"})
        EXPECT_TRUE(shown(visible)) << visible;
    EXPECT_FALSE(shown("Upgrade"));
    EXPECT_FALSE(shown("Info1"));
}

TEST_F(CarSelection, RewardCardFlagOpensOnTheSelectionPanelOnce) {
    // The flag is static, so it can be set before the garage exists. Opening clears it, so the
    // next opening starts on the main menu again.
    game::CarSelectionScript::car = true;
    loadGarage();
    EXPECT_TRUE(shown("SelectionPanel"));
    EXPECT_FALSE(shown("MainMenuPanel"));
    EXPECT_FALSE(game::CarSelectionScript::car);
}

TEST_F(CarSelection, BrowsingSwitchesPanelsAndWrapsWithoutSwitchingThem) {
    loadGarage();
    garage().RightButtonClicked();
    EXPECT_EQ(garage().currentBus, 2);
    EXPECT_TRUE(shown("Info2"));
    EXPECT_FALSE(shown("Info1"));
    EXPECT_TRUE(shown("Vehicle1"));  // models already visited stay shown
    EXPECT_TRUE(shown("Locked"));
    // From vehicle 2 the first step left reaches 1 and the second wraps round to 10.
    garage().LeftButtonClicked();
    garage().LeftButtonClicked();
    EXPECT_EQ(garage().currentBus, 10);
    EXPECT_TRUE(shown("Info1"));  // the wrap changes only the number and the status
    EXPECT_FALSE(shown("Vehicle10"));
    EXPECT_EQ(text("PriceText"), std::to_string(vehiclePrice(10)) + " XP");
    // The browse buttons follow the vehicle number on the next frame: at 10 there is nothing
    // further right.
    frames(1);
    EXPECT_TRUE(shown("Left"));
    EXPECT_FALSE(shown("Right"));
}

TEST_F(CarSelection, PurchaseChargesThePriceAndShowsTheVehicleOwned) {
    // A balance equal to the price is enough and leaves 0.
    for (int balance : {vehiclePrice(2), vehiclePrice(2) + 750}) {
        // Each pass starts from an empty store, or vehicle 2 would still be owned from the pass
        // before.
        store().clear();
        store().setInt("UserCash", balance);
        startRun();
        loadGarage();
        garage().RightButtonClicked();
        garage().BuyButtonClicked();
        EXPECT_TRUE(shown("BuyDialog"));
        // The open dialog hides the browse and buying controls; the purchase brings Left and Right
        // back.
        for (const char* hidden : {"BuyButton", "Locked", "UnlockAll", "Left", "Right"})
            EXPECT_FALSE(shown(hidden)) << hidden;
        garage().YesButtonClickedBuyDialog();
        const int left = balance - vehiclePrice(2);
        EXPECT_EQ(cash(), left);
        EXPECT_EQ(text("CashText"), std::to_string(left));
        EXPECT_EQ(store().getInt("Bus2Status", 0), 1);
        EXPECT_EQ(text("PriceText"), "");
        EXPECT_EQ(text("UpgradeText"), std::to_string(upgradePrice(2)));
        for (const char* visible : {"Upgrade", "Select", "Left", "Right"})
            EXPECT_TRUE(shown(visible)) << visible;
        EXPECT_FALSE(shown("BuyDialog"));
    }
}

TEST_F(CarSelection, NotEnoughCashShowsItsDialogAndStoresNothing) {
    // One below the price is the largest balance that must still be refused.
    store().setInt("UserCash", vehiclePrice(3) - 1);
    loadGarage();
    browseTo(3);
    // Select on a locked vehicle does what the buy button does.
    garage().SelectButtonClicked();
    EXPECT_TRUE(shown("NotEnoughCash"));
    EXPECT_FALSE(shown("BuyDialog"));
    EXPECT_FALSE(shown("Locked"));
    // Select stored no choice, because the vehicle on show is locked.
    EXPECT_FALSE(store().has("SelectedBus"));
    garage().YesButtonClickedBuyDialog();  // no purchase was offered
    garage().OkButtonNotEnoughCash();
    EXPECT_FALSE(shown("NotEnoughCash"));
    EXPECT_TRUE(shown("Locked"));
    EXPECT_TRUE(shown("BuyButton"));
    EXPECT_EQ(cash(), vehiclePrice(3) - 1);
    EXPECT_FALSE(store().has("Bus3Status"));
}

TEST_F(CarSelection, TheOpenBuyDialogBuysTheVehicleItOfferedAtItsCheckedPrice) {
    store().setInt("UserCash", 4000);
    loadGarage();
    garage().RightButtonClicked();
    // The dialog keeps the vehicle it was opened for. Vehicle 3 is on show when yes is pressed,
    // but vehicle 2 is bought and 4000 - 1000 leaves 3000.
    garage().BuyButtonClicked();  // vehicle 2 at 1000
    frames(1);                    // the browse buttons come back while the dialog is open
    garage().RightButtonClicked();
    garage().YesButtonClickedBuyDialog();
    EXPECT_EQ(store().getInt("Bus2Status", 0), 1);
    EXPECT_FALSE(store().has("Bus3Status"));
    EXPECT_EQ(cash(), 3000);
    EXPECT_TRUE(shown("Locked"));  // vehicle 3 on show, still locked
    EXPECT_EQ(text("PriceText"), std::to_string(vehiclePrice(3)) + " XP");

    // Vehicle 1, which has no price, on show when yes is pressed.
    garage().BuyButtonClicked();  // vehicle 3 at 2000
    // Two steps left go from vehicle 3 to 1. Yes still buys vehicle 3, and 3000 - 2000 leaves
    // 1000.
    garage().LeftButtonClicked();
    garage().LeftButtonClicked();
    ASSERT_EQ(garage().currentBus, 1);
    garage().YesButtonClickedBuyDialog();
    EXPECT_EQ(store().getInt("Bus3Status", 0), 1);
    EXPECT_EQ(cash(), 1000);
    EXPECT_FALSE(shown("Locked"));

    // The balance is checked again on yes.
    browseTo(4);
    store().setInt("UserCash", vehiclePrice(4));
    garage().BuyButtonClicked();
    ASSERT_TRUE(shown("BuyDialog"));
    // The balance was just enough when the dialog opened and falls one short before yes, so the
    // purchase must be refused at that point.
    store().setInt("UserCash", vehiclePrice(4) - 1);
    garage().YesButtonClickedBuyDialog();
    EXPECT_FALSE(store().has("Bus4Status"));
    EXPECT_EQ(cash(), vehiclePrice(4) - 1);
    EXPECT_TRUE(shown("NotEnoughCash"));
}

TEST_F(CarSelection, BuyButtonOnVehicleOneDoesNothing) {
    // There is ample cash, so the lack of a purchase cannot be put down to the balance.
    store().setInt("UserCash", 5000);
    loadGarage();
    garage().BuyButtonClicked();
    garage().YesButtonClickedBuyDialog();
    EXPECT_FALSE(shown("BuyDialog"));
    EXPECT_FALSE(shown("NotEnoughCash"));
    EXPECT_EQ(cash(), 5000);
    EXPECT_FALSE(store().has("Bus1Status"));
}

TEST_F(CarSelection, UpgradeShowsTheSpeedAndStaysOnLaterVisits) {
    store().setInt("UserCash", upgradePrice(1) - 1);
    loadGarage();
    garage().UpgradeBtnClicked();
    EXPECT_TRUE(shown("NotEnoughUpgradeCash"));
    EXPECT_FALSE(store().has("Vehicle1Upgraded"));

    // A balance equal to the upgrade price is enough and leaves 0.
    store().setInt("UserCash", upgradePrice(1));
    garage().UpgradeBtnClicked();
    EXPECT_EQ(cash(), 0);
    EXPECT_EQ(text("CashText"), "0");
    EXPECT_EQ(store().getInt("Vehicle1Upgraded", 0), 1);
    EXPECT_EQ(text("Speed1"), std::to_string(upgradedSpeed(1)) + " Km/h");
    EXPECT_FALSE(shown("Upgrade"));

    garage().RightButtonClicked();
    // Emptying the text proves that the return to vehicle 1 writes the speed again, and that it is
    // not just left over.
    component<platform::UIText>("Speed1").text.clear();
    garage().LeftButtonClicked();
    EXPECT_EQ(text("Speed1"), std::to_string(upgradedSpeed(1)) + " Km/h");
    EXPECT_FALSE(shown("Upgrade"));
}

TEST_F(CarSelection, SelectingAnOwnedVehicleStoresItAndShowsLevelSelection) {
    // A stored status of 1 marks a vehicle as owned, so no purchase is needed before selecting it.
    store().setInt("Bus5Status", 1);
    loadGarage();
    browseTo(5);
    garage().SelectButtonClicked();
    EXPECT_EQ(store().getInt("SelectedBus", 0), 5);
    EXPECT_FALSE(shown("BusSelection"));
    EXPECT_TRUE(shown("LevelSelection"));
}

TEST_F(CarSelection, OnlyAVideoWatchedToTheEndPays) {
    ads().initialize();
    store().setInt("UserCash", 100);
    loadGarage();
    frames(1);
    EXPECT_TRUE(shown("Video"));
    // Two of the three videos are watched to the end, and 100 + 2 x 500 gives 1100. The frame
    // after each one lets it close before the next begins.
    for (bool watched : {true, false, true}) {
        ads().settings().rewardedWatchedToEnd = watched;
        garage().VideoButtonClicked();
        frames(1);
    }
    EXPECT_EQ(ads().rewardedShown(), 3);
    EXPECT_EQ(cash(), 1100);
    EXPECT_EQ(text("CashText"), "1100");

    ads().settings().rewardedAvailable = false;
    frames(1);
    EXPECT_FALSE(shown("Video"));
    // Calling the method directly, past the hidden button, must not show a video either: the count
    // stays at 3.
    garage().VideoButtonClicked();
    EXPECT_EQ(ads().rewardedShown(), 3);
}

TEST_F(CarSelection, AVideoClosingAfterTheGarageIsGoneChangesNothing) {
    ads().initialize();
    loadGarage();
    garage().VideoButtonClicked();
    // An empty scene replaces the garage while the video is still open, so the close arrives with
    // no garage left to pay or redraw.
    load(json::array());
    frames(1);
    EXPECT_EQ(ads().rewardedShown(), 1);
    EXPECT_EQ(cash(), 0);
}

TEST_F(CarSelection, UnlockAllOwnsVehiclesTwoToTenAndHidesNamedFallbacks) {
    using testing_support::sceneObject;
    // Both fields are null here, so the garage has to find its lock and unlock objects by the
    // names "locked" and "Unlock".
    load(json::array(
        {sceneObject(300, "locked"), sceneObject(301, "Unlock"),
         testing_support::garageObject({{"Locked", nullptr}, {"unlockAll", nullptr}})}));
    frames(1);
    EXPECT_FALSE(shown("locked"));  // vehicle 1 is owned
    // Moving to vehicle 2 puts a locked vehicle on show, so unlocking has to refresh the display
    // as well as the store.
    garage().RightButtonClicked();
    garage().UnLockEveryThing();
    for (int vehicle = 2; vehicle <= 10; ++vehicle)
        EXPECT_EQ(store().getInt("Bus" + std::to_string(vehicle) + "Status", 0), 1) << vehicle;
    EXPECT_FALSE(store().has("Bus1Status"));
    EXPECT_FALSE(shown("Unlock"));
    EXPECT_FALSE(shown("BuyButton"));
    EXPECT_TRUE(shown("Upgrade"));
}

TEST_F(CarSelection, AnUnknownStatusLeavesThePreviousDisplay) {
    // A status of 7 means neither locked nor owned. Passing through vehicle 2 first leaves a known
    // lock and price on show, which must still be there at vehicle 3.
    store().setInt("Bus3Status", 7);
    loadGarage();
    garage().RightButtonClicked();
    garage().RightButtonClicked();
    EXPECT_EQ(garage().currentBus, 3);
    EXPECT_TRUE(shown("Locked"));
    EXPECT_EQ(text("PriceText"), std::to_string(vehiclePrice(2)) + " XP");
}

}  // namespace
