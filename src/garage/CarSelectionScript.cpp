/*
 * Drives the garage screen from saved preferences. start() loads the selected vehicle and cash,
 * and the arrow handlers move currentBus, swap the info panel and then call BusStatus, which sets
 * the locked or owned display. Buying takes two steps: BuyButtonClicked checks the cash and
 * records an offer, and YesButtonClickedBuyDialog consumes it. Balance changes go through addCash,
 * and the returned balance is what the cash label shows. The static car flag carries a request
 * into start(), which uses it once.
 */
#include "garage/CarSelectionScript.h"

#include <string>
#include <utility>

#include "game/Adverts.h"
#include "game/PreferenceKeys.h"
#include "game/Progress.h"
#include "game/SceneArrays.h"
#include "garage/GarageStore.h"
#include "garage/MoveCamera.h"
#include "garage/WheelRotateScript1.h"
#include "platform/ads/AdsFacade.h"
#include "platform/core/ClassBuilder.h"
#include "platform/store/PreferenceStore.h"

namespace game {

using platform::setActive;

namespace {
// Added to UserCash for a completed video.
constexpr int videoReward = 500;

// A label the scene left unset is skipped, so callers need no check of their own.
void setText(const platform::Ref<platform::UIText>& label, const std::string& text) {
    if (label) label->text = text;
}
}  // namespace

// Names the fields, operations and static flag by string, and hands over resetStatics because car
// belongs to the class and outlives a single garage object.
void CarSelectionScript::describe(platform::ClassBuilder<CarSelectionScript>& c) {
    c.uses<platform::PreferenceStore>().uses<platform::AdsFacade>();
    using T = CarSelectionScript;
    c.field("levelSelection", &T::levelSelection)
        .field("BusSelection", &T::BusSelection)
        .field("cashText", &T::cashText)
        .field("BuyButton", &T::BuyButton)
        .field("Locked", &T::Locked)
        .field("VehiclePrices", &T::VehiclePrices)
        .field("VehiclePriceText", &T::VehiclePriceText)
        .field("BuyDialog", &T::BuyDialog)
        .field("NotEnoughCashDialog", &T::NotEnoughCashDialog)
        .field("leftButton", &T::leftButton)
        .field("rightButton", &T::rightButton)
        .field("VideoButton", &T::VideoButton)
        .field("Vehicles", &T::Vehicles)
        .field("VehiclesInfo", &T::VehiclesInfo)
        .field("currentBus", &T::currentBus)
        .field("unlockAll", &T::unlockAll)
        .field("SelectBtn", &T::SelectBtn)
        .field("UpgradedSpeed", &T::UpgradedSpeed)
        .field("UpgradeVehiclePrices", &T::UpgradeVehiclePrices)
        .field("UpgradeBtn", &T::UpgradeBtn)
        .field("UpgradeText", &T::UpgradeText)
        .field("NotEnoughUpgradeCashDialog", &T::NotEnoughUpgradeCashDialog)
        .field("mainMenu", &T::mainMenu)
        .field("selection", &T::selection)
        .op("BusStatus", &T::BusStatus)
        .op("LeftButtonClicked", &T::LeftButtonClicked)
        .op("RightButtonClicked", &T::RightButtonClicked)
        .op("BuyButtonClicked", &T::BuyButtonClicked)
        .op("YesButtonClickedBuyDialog", &T::YesButtonClickedBuyDialog)
        .op("NoButtonClickedBuyDialog", &T::NoButtonClickedBuyDialog)
        .op("OkButtonNotEnoughCash", &T::OkButtonNotEnoughCash)
        .op("UpgradeBtnClicked", &T::UpgradeBtnClicked)
        .op("SelectButtonClicked", &T::SelectButtonClicked)
        .op("VideoButtonClicked", &T::VideoButtonClicked)
        .op("CompleteMethod", &T::CompleteMethod)
        .op("UnLockEveryThing", &T::UnLockEveryThing)
        .op("HideAllVehiclesInfo", &T::HideAllVehiclesInfo)
        .op("HideLockedButtons", &T::HideLockedButtons)
        .op("ShowLockedButtons", &T::ShowLockedButtons)
        .staticField("car", &T::car)
        .resetStatics(&T::resetStatics);
}

void CarSelectionScript::resetStatics() { car = false; }

// car must be read for both panels before it is cleared; clearing it makes the next start open on
// the main menu unless the flag is set again.
void CarSelectionScript::start() {
    setActive(mainMenu, !car);
    setActive(selection, car);
    car = false;

    // playableVehicle keeps currentBus within 1 to 10, so a stored 0 or 14 becomes vehicle 1 and
    // the index arithmetic below stays in range.
    currentBus = playableVehicle(store().getInt(keys::SelectedBus, 1));
    log("Current = " + std::to_string(currentBus));
    MoveCamera::away = currentBus;
    // Must come before BusStatus, which turns unlockAll back on when the vehicle is locked.
    setActive(unlockAll, false);
    setTimeScale(1.0f);
    BusStatus(currentBus);
    setEntryActive(Vehicles, 0, true);
    setText(cashText, " " + std::to_string(store().getInt(keys::UserCash, 0)));
    showUpgradePrice(currentBus);
    // Panels are cleared first because showVehicle turns one on without turning the others off.
    HideAllVehiclesInfo();
    showVehicle(currentBus);
    WheelRotateScript1::isrotate = true;
}

// Runs each frame, so it has the last word on both arrows whatever another handler set: no left
// arrow on vehicle 1, no right arrow on vehicle 10. The video button follows the availability of a
// rewarded advert.
void CarSelectionScript::update() {
    setActive(leftButton, currentBus != 1);
    setActive(rightButton, currentBus != vehicleCount);
    setActive(VideoButton, ads().rewardedAvailable());
}

// Shows the vehicle as locked (stored 0 or no value) or owned (stored 1). Vehicle 1 skips the
// lookup because it is owned without a key. A number outside 1 to 10 changes nothing.
void CarSelectionScript::BusStatus(int busNumber) {
    if (busNumber < 1 || busNumber > vehicleCount) return;
    if (busNumber != 1) {
        const int status = store().getInt(keys::busStatus(busNumber), 0);
        if (status == 0) {
            setActive(Locked, true);
            setActive(BuyButton, true);
            setActive(UpgradeBtn, false);
            // Prices start at vehicle 2, so vehicle 4 reads entry 2. With no entry, the previous
            // price text stays.
            if (const int* price = entryAt(VehiclePrices, busNumber - 2))
                setText(VehiclePriceText, std::to_string(*price) + " XP");
            setActive(unlockAll, true);
            return;
        }
        // Any other stored value leaves the display as the previous vehicle left it.
        if (status != 1) return;
    }
    showOwned(busNumber);
}

// Undoes what BusStatus shows for a locked vehicle, then offers the upgrade unless it has been
// bought. An upgraded vehicle shows its new speed instead.
void CarSelectionScript::showOwned(int vehicle) {
    hideNamedFallback(Locked, "locked");
    setActive(BuyButton, false);
    setText(VehiclePriceText, "");
    setActive(unlockAll, false);
    setActive(SelectBtn, true);
    if (store().getInt(keys::vehicleUpgraded(vehicle), 0) == 1) {
        showSpeedLabel(vehicle);
        setActive(UpgradeBtn, false);
    } else {
        setActive(UpgradeBtn, true);
    }
    showUpgradePrice(vehicle);
}

// The panel swap uses the old currentBus, so it must come before the number changes: from vehicle
// 4 it shows vehicle 3, then currentBus becomes 3 and BusStatus reads the ownership of 3.
void CarSelectionScript::LeftButtonClicked() {
    if (currentBus >= 2 && currentBus <= vehicleCount) {
        HideAllVehiclesInfo();
        showVehicle(currentBus - 1);
        WheelRotateScript1::isrotate = true;
    }
    currentBus = currentBus == 1 ? vehicleCount : currentBus - 1;
    BusStatus(currentBus);
}

// Mirror of LeftButtonClicked: the neighbour's panel is shown from the old number, then currentBus
// moves and its status is displayed.
void CarSelectionScript::RightButtonClicked() {
    if (currentBus >= 1 && currentBus < vehicleCount) {
        HideAllVehiclesInfo();
        showVehicle(currentBus + 1);
        WheelRotateScript1::isrotate = true;
    }
    currentBus = currentBus == vehicleCount ? 1 : currentBus + 1;
    BusStatus(currentBus);
}

// Opens the buy dialog or the not-enough-cash dialog; no money moves here. A vehicle without a
// price entry opens neither.
void CarSelectionScript::BuyButtonClicked() {
    // Vehicle 1 is always owned and has no price.
    const int* price = currentBus >= 2 ? entryAt(VehiclePrices, currentBus - 2) : nullptr;
    if (!price) return;
    if (store().getInt(keys::UserCash, 0) < *price) {
        // Drops any earlier offer, so a Yes pressed afterwards finds nothing to buy.
        offered_.reset();
        setActive(NotEnoughCashDialog, true);
    } else {
        // Vehicle and price are kept together: if vehicle 5 is offered and the player browses to
        // 7, Yes still buys 5 at the price shown for 5.
        offered_ = Purchase{currentBus, *price};
        setActive(BuyDialog, true);
    }
    HideLockedButtons();
}

void CarSelectionScript::YesButtonClickedBuyDialog() {
    setActive(BuyDialog, false);
    // The dialog stays open while the player browses, so it buys what it offered.
    const auto purchase = std::exchange(offered_, std::nullopt);
    // The exchange has already emptied the offer, so a second Yes ends here and does not charge
    // twice.
    if (!purchase) return;
    // The balance may have changed since the offer. addCash stops at 0, so without this check a
    // balance of 300 would pay for a vehicle priced at 1000.
    if (store().getInt(keys::UserCash, 0) < purchase->price) {
        setActive(NotEnoughCashDialog, true);
        return;
    }
    store().setInt(keys::busStatus(purchase->vehicle), 1);
    setText(cashText, std::to_string(addCash(store(), -purchase->price)));
    setActive(leftButton, true);
    setActive(rightButton, true);
    // Redraws the vehicle on show, which may differ from the one just bought.
    BusStatus(currentBus);
}

// Declining must drop the offer as well as close the dialog, so nothing stays pending.
void CarSelectionScript::NoButtonClickedBuyDialog() {
    offered_.reset();
    setActive(BuyDialog, false);
    ShowLockedButtons();
}

void CarSelectionScript::OkButtonNotEnoughCash() {
    setActive(NotEnoughCashDialog, false);
    ShowLockedButtons();
}

// Upgrade prices include vehicle 1, so vehicle N is at N - 1, unlike VehiclePrices. BusStatus
// hides the button for a locked vehicle and showOwned for an upgraded one; after a purchase it is
// hidden here.
void CarSelectionScript::UpgradeBtnClicked() {
    const int* price = entryAt(UpgradeVehiclePrices, currentBus - 1);
    if (!price) return;
    if (store().getInt(keys::UserCash, 0) < *price) {
        setActive(NotEnoughUpgradeCashDialog, true);
        return;
    }
    showSpeedLabel(currentBus);
    setActive(UpgradeBtn, false);
    setText(cashText, std::to_string(addCash(store(), -*price)));
    // showOwned reads this flag on later visits to show the speed and keep the upgrade button
    // hidden.
    store().setInt(keys::vehicleUpgraded(currentBus), 1);
}

// A vehicle whose key is not 1 goes to the buy step instead of being selected; vehicle 1 passes
// whatever its key holds.
void CarSelectionScript::SelectButtonClicked() {
    const int status = store().getInt(keys::busStatus(currentBus), 0);
    if (status != 1 && currentBus != 1) {
        BuyButtonClicked();
        return;
    }
    // start() reads this key to choose the vehicle the garage opens on.
    store().setInt(keys::SelectedBus, currentBus);
    setActive(BusSelection, false);
    setActive(levelSelection, true);
}

void CarSelectionScript::VideoButtonClicked() {
    showRewardedIfAvailable(ads(), *this, &CarSelectionScript::CompleteMethod);
}

// An unfinished video pays nothing. A finished one turns a balance of 1200 into 1700.
void CarSelectionScript::CompleteMethod(bool completed) {
    if (!completed) return;
    setText(cashText, std::to_string(addCash(store(), videoReward)));
}

// Starts at 2 because vehicle 1 needs no ownership key. BusStatus then redraws the current vehicle
// from the new values.
void CarSelectionScript::UnLockEveryThing() {
    for (int vehicle = 2; vehicle <= vehicleCount; ++vehicle)
        store().setInt(keys::busStatus(vehicle), 1);
    BusStatus(currentBus);
    hideNamedFallback(unlockAll, "Unlock");
}

void CarSelectionScript::HideAllVehiclesInfo() { setAllActive(VehiclesInfo, false); }

void CarSelectionScript::HideLockedButtons() { setLockedButtons(false); }

void CarSelectionScript::ShowLockedButtons() { setLockedButtons(true); }

// Switches the purchase buttons and arrows together. The list holds pointers so that the
// references are not copied; update() sets the arrows again on the next frame.
void CarSelectionScript::setLockedButtons(bool shown) {
    for (const auto* button : {&BuyButton, &Locked, &unlockAll, &leftButton, &rightButton})
        setActive(*button, shown);
}

void CarSelectionScript::showVehicle(int vehicle) {
    setEntryActive(VehiclesInfo, vehicle - 1, true);
    setEntryActive(Vehicles, vehicle - 1, true);
}

// Vehicle N is at N - 1; a missing entry leaves the text unchanged.
void CarSelectionScript::showUpgradePrice(int vehicle) {
    if (const int* price = entryAt(UpgradeVehiclePrices, vehicle - 1))
        setText(UpgradeText, std::to_string(*price));
}

// The label has no field of its own: it is the text on the first child of the first child of the
// vehicle's info panel. Changing that nesting in the scene makes this do nothing, since each step
// may yield null.
void CarSelectionScript::showSpeedLabel(int vehicle) {
    const int* speed = entryAt(UpgradedSpeed, vehicle - 1);
    const platform::ObjectRef* info = entryAt(VehiclesInfo, vehicle - 1);
    platform::SceneObject* panel = info && *info ? (*info)->child(0) : nullptr;
    platform::SceneObject* label = panel ? panel->child(0) : nullptr;
    auto* text = label ? label->getComponent<platform::UIText>() : nullptr;
    if (speed && text) text->text = std::to_string(*speed) + " Km/h";
}

// Uses the assigned reference when there is one, otherwise looks the object up by name.
void CarSelectionScript::hideNamedFallback(const platform::ObjectRef& object,
                                           const std::string& name) {
    setActive(object ? object.get() : findByName(name), false);
}

}  // namespace game
