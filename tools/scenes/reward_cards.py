"""The reward card panel: a new card is revealed each time it is shown."""

from . import layout
from .builder import call, ref, set_active
from .layout import BOTTOM, CENTRE, TOP, box
from .widgets import button, label, overlay, picture

CARD = "rewardCardScript"
ICON = box(CENTRE, 0, -20, 180, 180)
# The card offers one way on at a time: take the car, or close a cash card.
CARD_BUTTON = box(BOTTOM, 0, -30, 280, 96)


def build(ids):
    card = overlay(ids, "RewardCardPanel", "reward_card", rect=box(CENTRE, 0, 0, 640, 500),
                   whole_screen=True)
    text = label(ids, "RewardText", "", rect=box(TOP, 0, 30, 580, 60), size=layout.HEADING_TEXT)
    cash_icon = picture(ids, "CashIcon", "cash", active=False, rect=ICON)
    car_icon = picture(ids, "CarIcon", "car", active=False, rect=ICON)
    take = button(ids, "SelectCarButton", "Take it", call(card, CARD, "carSelect"), active=False,
                  rect=CARD_BUTTON, alternative=True)
    # The cash card's back button is the card's way out.
    back = button(ids, "BackButton", "Close", call(card, CARD, "backSelect"),
                  set_active(card, False), active=False, rect=CARD_BUTTON,
                  alternative=True)
    card.adopt(text, cash_icon, car_icon, take, back)
    card.add(CARD, RewrdText=ref(text), cashIcon=cash_icon.id, carIcon=car_icon.id,
             selectCar=take.id, backButton=back.id)
    return card
