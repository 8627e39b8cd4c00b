#pragma once

#include "platform/core/Behaviour.h"
#include "platform/ui/UIText.h"

namespace game {

// A reward card, revealed each time its panel is enabled: cards 1, 4, 7, ... offer the
// lowest locked vehicle, the others pay a random amount of cash at once.
class rewardCardScript : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<rewardCardScript>& c);

    // Marks a vehicle card that found every vehicle owned and paid cash instead.
    static constexpr int everyVehicleOwned = 100;

    platform::Ref<platform::UIText> RewrdText;
    platform::ObjectRef cashIcon;
    platform::ObjectRef carIcon;
    platform::ObjectRef selectCar;
    platform::ObjectRef backButton;
    int crd = 0;
    int carNo = 0;

    void onEnable() override;

    void AddCash(int cashWin);
    void carSelect();
    void backSelect();

private:
    void payCash();
    void storeChosenVehicle();
};

}  // namespace game
