#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "../support/GameFixture.h"
#include "garage/CarSelectionScript.h"
#include "platform/ui/UIText.h"

namespace testing_support {

// Prices of the fixture garage: vehicle N costs 1000 × (N − 1) and its upgrade 100 × N;
// upgraded it shows 100 + 10 × N km/h.
int vehiclePrice(int vehicle);
int upgradePrice(int vehicle);
int upgradedSpeed(int vehicle);

// The garage object "Garage" (id 1) with every panel, button and dialog as a child, the
// models "Vehicle1" to "Vehicle10" and the info panels "Info1" to "Info10", whose speed
// labels are "Speed1" to "Speed10". FIELDS replace the garage's own fields.
nlohmann::json garageObject(const nlohmann::json& fields = nlohmann::json::object());

class GarageSceneFixture : public GameFixture {
protected:
    // Loads the garage alone and runs its start-up frame.
    void loadGarage(const nlohmann::json& fields = nlohmann::json::object());

    game::CarSelectionScript& garage() { return component<game::CarSelectionScript>("Garage"); }
    bool shown(const std::string& name) { return object(name).activeSelf(); }
    const std::string& text(const std::string& name) {
        return component<platform::UIText>(name).text;
    }
    int cash() { return store().getInt("UserCash", 0); }
    // Browses right from the vehicle on show until VEHICLE is on show.
    void browseTo(int vehicle);
};

}  // namespace testing_support
