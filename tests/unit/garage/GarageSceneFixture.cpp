/*
 * Builds the garage scene for the tests as JSON and loads it. One parent object carries the garage
 * component, and its fields point by id at child objects made here, so ids and fields must change
 * together. Fixed children use ids from 101, and those of a vehicle are a block base plus its
 * number. Callers can override component fields before the load, or place the garage object in a
 * larger scene of their own.
 */
#include "GarageSceneFixture.h"

namespace testing_support {

using nlohmann::json;

int vehiclePrice(int vehicle) { return 1000 * (vehicle - 1); }
int upgradePrice(int vehicle) { return 100 * vehicle; }
int upgradedSpeed(int vehicle) { return 100 + 10 * vehicle; }

namespace {
// Makes a childless object, with a text component only when it serves as a label.
json piece(int id, const std::string& name, bool active = true, bool label = false) {
    json components = json::array();
    if (label) components.push_back(component("UIText"));
    return sceneObject(id, name, components, json::array(), active);
}

// Nests three levels: for vehicle 3, Info3 (223) holds Info3Panel (243), which holds the label
// Speed3 (263). Only the outermost starts inactive, so switching that one on is enough to show the
// whole panel.
json infoPanel(int vehicle) {
    const std::string n = std::to_string(vehicle);
    json label = piece(260 + vehicle, "Speed" + n, true, true);
    json panel = sceneObject(240 + vehicle, "Info" + n + "Panel", json::array(), {label});
    return sceneObject(220 + vehicle, "Info" + n, json::array(), {panel}, false);
}
}  // namespace

json garageObject(const json& fields) {
    json prices = json::array(), upgrades = json::array(), speeds = json::array();
    json vehicles = json::array(), infos = json::array();
    json children = {piece(101, "LevelSelection", false),
                     piece(102, "BusSelection"),
                     piece(103, "CashText", true, true),
                     piece(104, "BuyButton"),
                     piece(105, "Locked"),
                     piece(106, "PriceText", true, true),
                     piece(107, "BuyDialog", false),
                     piece(108, "NotEnoughCash", false),
                     piece(109, "Left"),
                     piece(110, "Right"),
                     piece(111, "Video"),
                     piece(112, "UnlockAll"),
                     piece(113, "Select"),
                     piece(114, "Upgrade"),
                     piece(115, "UpgradeText", true, true),
                     piece(116, "NotEnoughUpgradeCash", false),
                     piece(117, "MainMenuPanel"),
                     piece(118, "SelectionPanel", false)};
    for (int vehicle = 1; vehicle <= 10; ++vehicle) {
        // Vehicle 1 has no price entry, so VehiclePrices has nine entries and index 0 is vehicle
        // 2. Upgrades and speeds have ten, with index 0 for vehicle 1.
        if (vehicle >= 2) prices.push_back(vehiclePrice(vehicle));
        upgrades.push_back(upgradePrice(vehicle));
        speeds.push_back(upgradedSpeed(vehicle));
        children.push_back(piece(200 + vehicle, "Vehicle" + std::to_string(vehicle), false));
        children.push_back(infoPanel(vehicle));
        vehicles.push_back(200 + vehicle);
        infos.push_back(220 + vehicle);
    }
    json garage = {{"levelSelection", 101},
                   {"BusSelection", 102},
                   {"cashText", {{"ref", 103}}},
                   {"BuyButton", 104},
                   {"Locked", 105},
                   {"VehiclePrices", prices},
                   {"VehiclePriceText", {{"ref", 106}}},
                   {"BuyDialog", 107},
                   {"NotEnoughCashDialog", 108},
                   {"leftButton", 109},
                   {"rightButton", 110},
                   {"VideoButton", 111},
                   {"Vehicles", vehicles},
                   {"VehiclesInfo", infos},
                   {"unlockAll", 112},
                   {"SelectBtn", 113},
                   {"UpgradedSpeed", speeds},
                   {"UpgradeVehiclePrices", upgrades},
                   {"UpgradeBtn", 114},
                   {"UpgradeText", {{"ref", 115}}},
                   {"NotEnoughUpgradeCashDialog", 116},
                   {"mainMenu", 117},
                   {"selection", 118}};
    // Replaces whole top-level values: an array passed by the caller takes the place of the
    // default one and is not merged with it.
    garage.update(fields);
    return sceneObject(1, "Garage", {component("CarSelectionScript", garage)}, children);
}

void GarageSceneFixture::loadGarage(const json& fields) {
    load(json::array({garageObject(fields)}));
    frames(1);
}

// Takes at most ten steps, so a number that never comes on show ends the loop instead of hanging
// the test. Nothing is reported in that case, and the caller has to check currentBus if it
// matters.
void GarageSceneFixture::browseTo(int vehicle) {
    for (int step = 0; step < 10 && garage().currentBus != vehicle; ++step)
        garage().RightButtonClicked();
}

}  // namespace testing_support
