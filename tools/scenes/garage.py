"""The garage panel and the object carrying the garage's behaviour."""

from . import values
from .builder import SceneObject, call, ids_of, ref, set_active
from .widgets import button, dialog, label, panel, picture

GARAGE = "CarSelectionScript"


def _info_panel(ids, number):
    """Info panel of a vehicle; its first child's first child is the speed label."""
    speed = label(ids, "SpeedLabel", f"{values.BASE_SPEEDS_KMH[number - 1]} Km/h")
    return panel(ids, f"VehicleInfo{number}",
                 panel(ids, "Stats", speed),
                 label(ids, "NameLabel", values.VEHICLE_NAMES[number - 1]),
                 active=False)


def build(ids, garage_panel, showroom, *, level_selection, main_menu, selection):
    """Fills GARAGE_PANEL and returns the garage object, which must stay active and come
    after the showroom in the scene."""
    garage = SceneObject(ids, "Garage")

    def garage_button(name, caption, operation, **options):
        return button(ids, name, caption, call(garage, GARAGE, operation), **options)

    cash_text = label(ids, "CashText", "")
    price_text = label(ids, "PriceText", "")
    unlock_all = garage_button("Unlock", "Unlock all", "UnLockEveryThing")
    locked = picture(ids, "locked", "lock").adopt(price_text, unlock_all)
    upgrade_text = label(ids, "UpgradeText", "")
    upgrade = garage_button("UpgradeButton", "Upgrade", "UpgradeBtnClicked").adopt(upgrade_text)
    left = button(ids, "LeftButton", "<", call(garage, GARAGE, "LeftButtonClicked"),
                  call(showroom.camera, "MoveCamera", "LeftBtnmoveclick"))
    right = button(ids, "RightButton", ">", call(garage, GARAGE, "RightButtonClicked"),
                   call(showroom.camera, "MoveCamera", "RightBtnmoveclick"))
    buy = garage_button("BuyButton", "Buy", "BuyButtonClicked")
    select = garage_button("SelectButton", "Select", "SelectButtonClicked")
    video = garage_button("VideoButton", "Watch a video: +500", "VideoButtonClicked")
    back = button(ids, "BackButton", "Back", set_active(selection, False),
                  set_active(main_menu, True))
    infos = [_info_panel(ids, number) for number in range(1, values.VEHICLE_COUNT + 1)]

    buy_dialog = dialog(ids, "BuyDialog", "Buy this vehicle?",
                        garage_button("YesButton", "Yes", "YesButtonClickedBuyDialog"),
                        garage_button("NoButton", "No", "NoButtonClickedBuyDialog"))
    no_cash = dialog(ids, "NotEnoughCashDialog", "Not enough cash for this vehicle.",
                     garage_button("OkButton", "OK", "OkButtonNotEnoughCash"))
    no_upgrade_cash = dialog(ids, "NotEnoughUpgradeCashDialog", "Not enough cash to upgrade.")
    no_upgrade_cash.adopt(button(ids, "OkButton", "OK", set_active(no_upgrade_cash, False)))

    garage_panel.adopt(cash_text, panel(ids, "VehicleInfos", *infos), left, right, locked, buy,
                       upgrade, select, video, back, buy_dialog, no_cash, no_upgrade_cash)
    garage.add(
        GARAGE,
        levelSelection=level_selection.id,
        BusSelection=garage_panel.id,
        cashText=ref(cash_text),
        BuyButton=buy.id,
        Locked=locked.id,
        VehiclePrices=values.VEHICLE_PRICES,
        VehiclePriceText=ref(price_text),
        BuyDialog=buy_dialog.id,
        NotEnoughCashDialog=no_cash.id,
        leftButton=left.id,
        rightButton=right.id,
        VideoButton=video.id,
        Vehicles=ids_of(showroom.models),
        VehiclesInfo=ids_of(infos),
        unlockAll=unlock_all.id,
        SelectBtn=select.id,
        UpgradedSpeed=values.UPGRADED_SPEEDS_KMH,
        UpgradeVehiclePrices=values.UPGRADE_PRICES,
        UpgradeBtn=upgrade.id,
        UpgradeText=ref(upgrade_text),
        NotEnoughUpgradeCashDialog=no_upgrade_cash.id,
        mainMenu=main_menu.id,
        selection=selection.id,
    )
    return garage
