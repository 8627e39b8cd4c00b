"""The garage panel and the object carrying the garage's behaviour."""

from . import layout, values
from .builder import SceneObject, call, ids_of, ref, set_active
from .layout import BOTTOM, BOTTOM_LEFT, BOTTOM_RIGHT, LEFT, RIGHT, TOP, TOP_LEFT
from .layout import TOP_RIGHT, box, button_row
from .widgets import button, dialog, label, panel, picture

GARAGE = "CarSelectionScript"
INFO_WIDTH = 500
# Everything along the top stays clear of the menu's advert banner (top centre): the cash
# and the video that earns it top-left, the vehicle's name and speed under the banner.
CASH_ICON = box(TOP_LEFT, 30, 18, 60, 60)
CASH = box(TOP_LEFT, 100, 23, 190, 50)
VIDEO = box(TOP_LEFT, 30, 92, 330, 84)
INFO = box(TOP, 0, 80, INFO_WIDTH, 120)
# A locked vehicle's lock and price stand over the buy button, clear of the vehicle; the
# offer to unlock them all takes the top-right corner.
LOCK = box(BOTTOM, -75, -140, 64, 64)
PRICE = box(BOTTOM, 50, -146, 180, 52)
UNLOCK_ALL = box(TOP_RIGHT, -30, 92, 260, 84)
SELECT = box(BOTTOM_RIGHT, -30, -30, 260, 96)
UPGRADE = box(BOTTOM_RIGHT, -30, -140, 260, 84)


def _info_panel(ids, number):
    """Info panel of a vehicle; its first child's first child is the speed label."""
    speed = label(ids, "SpeedLabel", f"{values.BASE_SPEEDS_KMH[number - 1]} Km/h",
                  rect=box(BOTTOM, 0, 0, INFO_WIDTH, 44))
    return panel(ids, f"VehicleInfo{number}",
                 panel(ids, "Stats", speed),
                 label(ids, "NameLabel", values.VEHICLE_NAMES[number - 1],
                       rect=box(TOP, 0, 0, INFO_WIDTH, 60), size=layout.HEADING_TEXT),
                 active=False)


def build(ids, garage_panel, showroom, *, level_selection, main_menu, selection):
    """Fills GARAGE_PANEL and returns the garage object, which must stay active and come
    after the showroom in the scene."""
    garage = SceneObject(ids, "Garage")

    def garage_button(name, caption, operation, **options):
        return button(ids, name, caption, call(garage, GARAGE, operation), **options)

    cash_icon = picture(ids, "CashIcon", "cash", rect=CASH_ICON)
    cash_text = label(ids, "CashText", "", rect=CASH, size=layout.BUTTON_TEXT, align="left")
    price_text = label(ids, "PriceText", "", rect=PRICE, size=layout.BUTTON_TEXT, align="left")
    unlock_all = garage_button("Unlock", "Unlock all", "UnLockEveryThing", rect=UNLOCK_ALL)
    locked = panel(ids, "locked", picture(ids, "LockIcon", "lock", rect=LOCK), price_text,
                   unlock_all, rect=layout.stretch())
    # The upgrade's price, in cash, beside its button.
    upgrade_text = label(ids, "UpgradeText", "", rect=box(LEFT, -216, 0, 156, 44),
                         align="right")
    upgrade = garage_button("UpgradeButton", "Upgrade", "UpgradeBtnClicked",
                            rect=UPGRADE).adopt(
        upgrade_text, picture(ids, "UpgradeCash", "cash", rect=box(LEFT, -54, 0, 44, 44)))
    left = button(ids, "LeftButton", "<", call(garage, GARAGE, "LeftButtonClicked"),
                  call(showroom.camera, "MoveCamera", "LeftBtnmoveclick"),
                  rect=box(LEFT, 30, 0, 110, 150), text_size=layout.TITLE_TEXT)
    right = button(ids, "RightButton", ">", call(garage, GARAGE, "RightButtonClicked"),
                   call(showroom.camera, "MoveCamera", "RightBtnmoveclick"),
                   rect=box(RIGHT, -30, 0, 110, 150), text_size=layout.TITLE_TEXT)
    buy = garage_button("BuyButton", "Buy", "BuyButtonClicked", rect=box(BOTTOM, 0, -30, 260, 96))
    select = garage_button("SelectButton", "Select", "SelectButtonClicked", rect=SELECT)
    video = garage_button("VideoButton", "Watch a video: +500", "VideoButtonClicked",
                          rect=VIDEO, text_size=layout.BODY_TEXT)
    back = button(ids, "BackButton", "Back", set_active(selection, False),
                  set_active(main_menu, True), rect=box(BOTTOM_LEFT, 30, -30, 200, 90))
    infos = [_info_panel(ids, number) for number in range(1, values.VEHICLE_COUNT + 1)]

    yes, no = button_row(2)
    (ok,) = button_row(1)
    buy_dialog = dialog(ids, "BuyDialog", "Buy this vehicle?",
                        garage_button("YesButton", "Yes", "YesButtonClickedBuyDialog", rect=yes),
                        garage_button("NoButton", "No", "NoButtonClickedBuyDialog", rect=no))
    no_cash = dialog(ids, "NotEnoughCashDialog", "Not enough cash for this vehicle.",
                     garage_button("OkButton", "OK", "OkButtonNotEnoughCash", rect=ok))
    no_upgrade_cash = dialog(ids, "NotEnoughUpgradeCashDialog", "Not enough cash to upgrade.")
    no_upgrade_cash.adopt(button(ids, "OkButton", "OK", set_active(no_upgrade_cash, False),
                                 rect=ok))

    infos_panel = panel(ids, "VehicleInfos", *infos, rect=INFO)
    garage_panel.adopt(cash_icon, cash_text, infos_panel, left, right, locked, buy, upgrade, select, video,
                       back, buy_dialog, no_cash, no_upgrade_cash)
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
