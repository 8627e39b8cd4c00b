"""The reward card panel: a new card is revealed each time it is shown."""

from .builder import call, ref, set_active
from .widgets import button, label, overlay, picture

CARD = "rewardCardScript"


def build(ids):
    card = overlay(ids, "RewardCardPanel", "reward_card")
    text = label(ids, "RewardText", "")
    cash_icon = picture(ids, "CashIcon", "cash", active=False)
    car_icon = picture(ids, "CarIcon", "car", active=False)
    take = button(ids, "SelectCarButton", "Take it", call(card, CARD, "carSelect"), active=False)
    # The cash card's back button is the card's way out.
    back = button(ids, "BackButton", "Close", call(card, CARD, "backSelect"),
                  set_active(card, False), active=False)
    card.adopt(text, cash_icon, car_icon, take, back)
    card.add(CARD, RewrdText=ref(text), cashIcon=cash_icon.id, carIcon=car_icon.id,
             selectCar=take.id, backButton=back.id)
    return card
