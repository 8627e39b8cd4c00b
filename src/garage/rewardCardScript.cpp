#include "garage/rewardCardScript.h"

#include <limits>
#include <string>

#include "game/Adverts.h"
#include "game/PreferenceKeys.h"
#include "game/Progress.h"
#include "garage/CarSelectionScript.h"
#include "garage/GarageStore.h"
#include "platform/ads/AdsFacade.h"
#include "platform/core/ClassBuilder.h"
#include "platform/store/PreferenceStore.h"

namespace game {

using platform::setActive;

namespace {
constexpr int leastCash = 400;
constexpr int mostCashExclusive = 1000;
// Every third card, from the first, offers a vehicle.
constexpr int cardCycle = 3;

// "Card" only grows; at the end of the int range it goes on from the same place of its cycle
// instead of wrapping negative.
int nextCardCount(int previous) {
    return previous < std::numeric_limits<int>::max() ? previous + 1 : previous % cardCycle + 1;
}
}  // namespace

void rewardCardScript::describe(platform::ClassBuilder<rewardCardScript>& c) {
    c.uses<platform::PreferenceStore>().uses<platform::AdsFacade>();
    using T = rewardCardScript;
    c.field("RewrdText", &T::RewrdText)
        .field("cashIcon", &T::cashIcon)
        .field("carIcon", &T::carIcon)
        .field("selectCar", &T::selectCar)
        .field("backButton", &T::backButton)
        .field("crd", &T::crd)
        .field("carNo", &T::carNo)
        .op("AddCash", &T::AddCash)
        .op("carSelect", &T::carSelect)
        .op("backSelect", &T::backSelect);
}

void rewardCardScript::onEnable() {
    carNo = store().getInt(keys::SelectedBus, 0);
    const int previous = store().getInt(keys::Card, 0);
    crd = nextCardCount(previous);
    store().setInt(keys::Card, crd);
    if (previous % cardCycle != 0) {
        payCash();
        log("card3" + std::to_string(crd));
        return;
    }
    if (RewrdText) RewrdText->text = "NEW CAR UNLOCKED";
    setActive(carIcon, true);
    setActive(selectCar, true);
    setActive(cashIcon, false);
    setActive(backButton, false);
    if (const auto vehicle = lowestLockedVehicle(store())) {
        carNo = *vehicle;
        log("card1" + std::to_string(crd));
        return;
    }
    carNo = everyVehicleOwned;
    payCash();
    log("card2" + std::to_string(crd));
}

void rewardCardScript::payCash() {
    const int amount = engine().random().range(leastCash, mostCashExclusive);
    if (RewrdText) RewrdText->text = "YOU GET  " + std::to_string(amount) + " CASH";
    setActive(cashIcon, true);
    setActive(carIcon, false);
    setActive(selectCar, false);
    setActive(backButton, true);
    AddCash(amount);
}

void rewardCardScript::AddCash(int cashWin) {
    const int balance = addCash(store(), cashWin);
    log("Cash" + std::to_string(balance));
}

void rewardCardScript::carSelect() {
    setTimeScale(1.0f);
    storeChosenVehicle();
    CarSelectionScript::car = true;
    showInterstitialIfAvailable(ads());
    loadScene("MainMenu");
}

void rewardCardScript::backSelect() {
    setTimeScale(1.0f);
    storeChosenVehicle();
}

void rewardCardScript::storeChosenVehicle() {
    // After an all-owned card carNo is the marker 100, with no selection ever stored it is 0:
    // neither is a vehicle, so neither may reach the keys.
    if (carNo < 1 || carNo > vehicleCount) return;
    store().setInt(keys::busStatus(carNo), 1);
    store().setInt(keys::SelectedBus, carNo);
}

}  // namespace game
