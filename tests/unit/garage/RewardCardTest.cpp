/*
 * Tests the reward card, which on being shown either pays cash or offers a vehicle, depending on a
 * stored card count. The card is loaded hidden, so a test can prepare the store first and then
 * reveal cards one at a time. Payments are read as changes of the stored balance, and the scene
 * and log are checked against them. Some tests go on through the card's buttons, one of them into
 * the garage scene, which picks up the choice from the store and a static flag.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "GarageSceneFixture.h"
#include "garage/CarSelectionScript.h"
#include "garage/rewardCardScript.h"

using nlohmann::json;
using testing_support::sceneObject;

namespace {

class RewardCard : public testing_support::GarageSceneFixture {
protected:
    void SetUp() override {
        GarageSceneFixture::SetUp();
        // Taking a vehicle is expected to show an interstitial, so the ads are initialised for
        // every test here.
        ads().initialize();
    }
    void loadCard() {
        json fields = {{"RewrdText", {{"ref", 2}}},
                       {"cashIcon", 3},
                       {"carIcon", 4},
                       {"selectCar", 5},
                       {"backButton", 6}};
        json children = {sceneObject(2, "Message", {testing_support::component("UIText")}),
                         sceneObject(3, "CashIcon"), sceneObject(4, "CarIcon"),
                         sceneObject(5, "SelectCar"), sceneObject(6, "Back")};
        // The card is loaded inactive; loading it active would already reveal a card before the
        // test asks for one.
        load(json::array(
            {sceneObject(1, "Card", {testing_support::component("rewardCardScript", fields)},
                         children, false)}));
    }
    // Shows the card panel, which reveals a new card.
    game::rewardCardScript& reveal() {
        // Switching off first matters when a card is already on show, because activating an active
        // object is no change and would reveal nothing new.
        object("Card").setActive(false);
        object("Card").setActive(true);
        return card();
    }
    game::rewardCardScript& card() { return component<game::rewardCardScript>("Card"); }
    void own(std::initializer_list<int> vehicles) {
        for (int vehicle : vehicles) store().setInt(busStatus(vehicle), 1);
    }
    static std::string busStatus(int vehicle) { return "Bus" + std::to_string(vehicle) + "Status"; }
    // Expects the amount of this one payment, not the balance; the two are equal only when the
    // balance was zero before.
    void expectCashCard(int paid) {
        EXPECT_GE(paid, 400);
        EXPECT_LE(paid, 999);
        EXPECT_EQ(text("Message"), "YOU GET  " + std::to_string(paid) + " CASH");
        EXPECT_TRUE(shown("CashIcon"));
        EXPECT_TRUE(shown("Back"));
        EXPECT_FALSE(shown("CarIcon"));
        EXPECT_FALSE(shown("SelectCar"));
        // The log line carries the balance after the payment: 500 paid onto 700 is logged as
        // Cash1200.
        EXPECT_TRUE(log.contains("Cash" + std::to_string(cash())));
    }
    void expectVehicleCard(int vehicle) {
        EXPECT_EQ(card().carNo, vehicle);
        EXPECT_EQ(text("Message"), "NEW CAR UNLOCKED");
        EXPECT_TRUE(shown("CarIcon"));
        EXPECT_TRUE(shown("SelectCar"));
        EXPECT_FALSE(shown("CashIcon"));
        EXPECT_FALSE(shown("Back"));
    }
};

// Counts 1 and 4 give a vehicle card, while 2 and 3 pay cash.
TEST_F(RewardCard, EveryThirdCardFromTheFirstOffersTheLowestLockedVehicle) {
    loadCard();
    reveal();
    expectVehicleCard(2);
    EXPECT_TRUE(log.contains("card11"));
    EXPECT_FALSE(store().has(busStatus(2)));  // only select makes it owned

    int balance = 0;
    for (int count : {2, 3}) {
        reveal();
        // The store holds just the running total, so the payment is the difference from the
        // balance before this card.
        const int paid = cash() - balance;
        balance = cash();
        expectCashCard(paid);
        EXPECT_TRUE(log.contains("card3" + std::to_string(count)));
    }
    EXPECT_EQ(store().getInt("Card", 0), 3);

    own({2, 3});
    reveal();
    expectVehicleCard(4);
    EXPECT_EQ(card().crd, 4);
    EXPECT_EQ(store().getInt("Card", 0), 4);
}

TEST_F(RewardCard, TakingTheVehicleOwnsAndSelectsItAndOpensTheGarage) {
    store().setInt("SelectedBus", 1);
    // The scene has to exist before carSelect runs, as that call leads to the change of scene.
    assets.writeScene("MainMenu",
                      json{{"objects", json::array({testing_support::garageObject()})}});
    loadCard();
    // Stops game time, so that the later value of 1 proves carSelect started it again.
    engine().setTimeScale(0.0f);
    reveal();
    card().carSelect();
    EXPECT_EQ(engine().timeScale(), 1.0f);
    EXPECT_EQ(store().getInt(busStatus(2), 0), 1);
    EXPECT_EQ(store().getInt("SelectedBus", 0), 2);
    // This static flag carries the request across the scene change. The garage then opens on the
    // selection panel instead of the main menu and clears the flag, so that the next visit is a
    // normal one.
    EXPECT_TRUE(game::CarSelectionScript::car);
    EXPECT_EQ(ads().interstitialsShown(), 1);
    // Both the scene change and the garage's start-up have to happen within these two frames.
    frames(2);
    ASSERT_EQ(engine().sceneName(), "MainMenu");
    EXPECT_EQ(garage().currentBus, 2);
    EXPECT_TRUE(shown("SelectionPanel"));
    EXPECT_FALSE(shown("MainMenuPanel"));
    EXPECT_FALSE(game::CarSelectionScript::car);
}

TEST_F(RewardCard, WithEveryVehicleOwnedTheVehicleCardPaysCash) {
    own({2, 3, 4, 5, 6, 7, 8, 9, 10});
    loadCard();
    reveal();
    // The special value takes the place of a vehicle number, so carNo must be compared with it
    // before being used as one.
    EXPECT_EQ(card().carNo, game::rewardCardScript::everyVehicleOwned);
    expectCashCard(cash());
    EXPECT_TRUE(log.contains("card21"));
    EXPECT_EQ(store().getInt("Card", 0), 1);
}

TEST_F(RewardCard, BackStoresOnlyAVehicleNumber) {
    struct Case {
        const char* what;
        std::optional<int> selected;
        bool allOwned;
        std::optional<int> storedAfter;  // "SelectedBus" after back
    };
    // An existing selection survives, and a missing one stays missing instead of being stored as
    // some default number.
    for (const Case& c : {Case{"selection kept", 4, false, 4},
                          Case{"no selection ever stored", std::nullopt, false, std::nullopt},
                          Case{"every vehicle owned", 5, true, 5}}) {
        store().clear();
        if (c.selected) store().setInt("SelectedBus", *c.selected);
        if (c.allOwned)
            own({2, 3, 4, 5, 6, 7, 8, 9, 10});
        else
            store().setInt("Card", 1);  // the next card pays cash
        startRun();
        loadCard();
        engine().setTimeScale(0.0f);
        reveal().backSelect();
        EXPECT_EQ(engine().timeScale(), 1.0f) << c.what;
        EXPECT_EQ(store().has("SelectedBus"), c.storedAfter.has_value()) << c.what;
        if (c.storedAfter) {
            EXPECT_EQ(store().getInt("SelectedBus", 0), *c.storedAfter) << c.what;
        }
        // Neither 0 nor 100 is a vehicle, so no ownership entry may be written under those
        // numbers.
        for (const char* key : {"Bus0Status", "Bus100Status"})
            EXPECT_FALSE(store().has(key)) << c.what;
        // Nothing marked vehicle 4 as owned before, so this entry comes from going back with it
        // selected. An empty optional compares unequal to 4, which skips the case without a
        // selection.
        if (c.selected == 4) {
            EXPECT_EQ(store().getInt(busStatus(4), 0), 1) << c.what;
        }
    }
}

TEST_F(RewardCard, TwoCashCardsPayTwoDrawsInRange) {
    // Starting from 1, the next two cards are numbers 2 and 3 of the cycle, and both pay cash.
    store().setInt("Card", 1);
    loadCard();
    reveal();
    const int first = cash();
    reveal();
    const int second = cash() - first;
    for (int paid : {first, second}) {
        EXPECT_GE(paid, 400);
        EXPECT_LE(paid, 999);
    }
    EXPECT_EQ(store().getInt("Card", 0), 3);
}

// At the end of the int range the count goes on in the same place of its three-card cycle.
TEST_F(RewardCard, TheCardCountNeverWrapsNegative) {
    // For a 32-bit int the maximum is 2147483647, which leaves 1 when divided by 3. It therefore
    // stands in the same place as count 1, and the next cards are stored as 2, 3 and 4.
    store().setInt("Card", std::numeric_limits<int>::max());
    loadCard();
    reveal();  // the count's place in the cycle makes this a cash card
    EXPECT_EQ(store().getInt("Card", 0), 2);
    EXPECT_TRUE(shown("CashIcon"));
    reveal();
    EXPECT_EQ(store().getInt("Card", 0), 3);
    EXPECT_TRUE(shown("CashIcon"));
    reveal();
    expectVehicleCard(2);
    EXPECT_EQ(store().getInt("Card", 0), 4);
}

}  // namespace
