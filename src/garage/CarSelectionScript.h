#pragma once
#include <optional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/ui/UIText.h"

namespace game {

// The garage: browse the ten vehicles, buy, upgrade once, earn cash from videos, select.
class CarSelectionScript : public platform::Behaviour {
public:
    static void describe(platform::ClassBuilder<CarSelectionScript>& c);
    static void resetStatics();

    // Set by a reward card so that the main menu opens on the garage.
    static inline bool car = false;

    platform::ObjectRef levelSelection;
    platform::ObjectRef BusSelection;
    platform::Ref<platform::UIText> cashText;
    platform::ObjectRef BuyButton;
    platform::ObjectRef Locked;
    std::vector<int> VehiclePrices;  // vehicle N at N - 2
    platform::Ref<platform::UIText> VehiclePriceText;
    platform::ObjectRef BuyDialog;
    platform::ObjectRef NotEnoughCashDialog;
    platform::ObjectRef leftButton;
    platform::ObjectRef rightButton;
    platform::ObjectRef VideoButton;
    std::vector<platform::ObjectRef> Vehicles;
    std::vector<platform::ObjectRef> VehiclesInfo;
    int currentBus = 1;
    platform::ObjectRef unlockAll;
    platform::ObjectRef SelectBtn;
    std::vector<int> UpgradedSpeed;
    std::vector<int> UpgradeVehiclePrices;
    platform::ObjectRef UpgradeBtn;
    platform::Ref<platform::UIText> UpgradeText;
    platform::ObjectRef NotEnoughUpgradeCashDialog;
    platform::ObjectRef mainMenu;
    platform::ObjectRef selection;

    void start() override;
    void update() override;

    void BusStatus(int busNumber);
    void LeftButtonClicked();
    void RightButtonClicked();
    void BuyButtonClicked();
    void YesButtonClickedBuyDialog();
    void NoButtonClickedBuyDialog();
    void OkButtonNotEnoughCash();
    void UpgradeBtnClicked();
    void SelectButtonClicked();
    void VideoButtonClicked();
    void CompleteMethod(bool completed);
    void UnLockEveryThing();
    void HideAllVehiclesInfo();
    void HideLockedButtons();
    void ShowLockedButtons();

private:
    // The purchase offered by the open buy dialog: the vehicle and the price checked then.
    struct Purchase {
        int vehicle;
        int price;
    };

    void showVehicle(int vehicle);
    void showOwned(int vehicle);
    void showUpgradePrice(int vehicle);
    void showSpeedLabel(int vehicle);
    void setLockedButtons(bool shown);
    void hideNamedFallback(const platform::ObjectRef& object, const std::string& name);

    std::optional<Purchase> offered_;
};

}  // namespace game
