"""The cash chest: its countdown on the main menu and its dialog of seven slots."""

from collections import namedtuple

from . import layout, menu, values
from .builder import SceneObject, call, component_ref, ids_of, ref, set_active, set_enabled
from .layout import BOTTOM, CENTRE, TOP, TOP_LEFT, TOP_RIGHT, box
from .widgets import button, dialog, label, lock_cover, on_click, panel, picture

CHEST = "chestCashScript"
Chest = namedtuple("Chest", "counter dialog")

SLOT_WIDTH, SLOT_HEIGHT, SLOT_GAP = 150, 280, 12
# Low enough that the menu's advert banner along the top leaves it clear.
DIALOG = box(CENTRE, 0, 44, 1160, 560)
SLOTS = box(TOP, 0, 130, 7 * SLOT_WIDTH + 6 * SLOT_GAP, SLOT_HEIGHT)
NOTICE = box(BOTTOM, 0, -106, 800, 40)


def _blinking_reward(ids, slot, payout):
    reward = picture(ids, f"Reward{slot}", "cash" if payout else "car",
                     rect=box(TOP, 0, 0, SLOT_WIDTH, SLOT_WIDTH))
    reward.add("Animator", defaultClip="Blink", enabled=False,
               clips=[{"name": "Blink", "length": values.CHEST_BLINK_SECONDS, "loop": True}])
    return reward.adopt(label(ids, "Amount", f"+{payout}" if payout else "NEW CAR",
                              rect=box(BOTTOM, 0, 44, SLOT_WIDTH, 40)))


def _slot(ids, chest, slot, payout):
    """One slot; its collect button is named after the slot, which is how it is paid."""
    reward = _blinking_reward(ids, slot, payout)
    collect = button(ids, str(slot), "Collect", active=False,
                     rect=box(BOTTOM, 0, 0, SLOT_WIDTH, 80), text_size=layout.BODY_TEXT)
    pay = call(chest, CHEST, "AddCash", payout) if payout else call(chest, CHEST, "adCar")
    on_click(collect, call(chest, CHEST, "lastCollectClick", ref(collect)), pay,
             call(chest, CHEST, "animatorOff", component_ref(reward, "Animator")))
    cover = lock_cover(ids, f"Lock{slot}", rect=layout.stretch())
    mark = picture(ids, f"Collected{slot}", "tick", active=False,
                   rect=box(CENTRE, 0, -40, 100, 100))
    place = box(TOP_LEFT, (slot - 1) * (SLOT_WIDTH + SLOT_GAP), 0, SLOT_WIDTH, SLOT_HEIGHT)
    return (panel(ids, f"Slot{slot}", reward, collect, cover, mark, rect=place), collect, cover,
            mark, reward)


def build(ids, music):
    chest = SceneObject(ids, "Chest")
    slots = [_slot(ids, chest, slot, payout)
             for slot, payout in enumerate(values.CHEST_SLOT_PAYOUTS, start=1)]
    balance = label(ids, "Balance", "", rect=box(TOP_RIGHT, -30, 84, 300, 40), align="right")
    collected_notice = label(ids, "CollectedNotice", "Collected!", active=False, rect=NOTICE)
    all_cars_notice = label(ids, "AllCarsNotice", "Every car is already yours!", active=False,
                            rect=NOTICE)
    chest_dialog = dialog(ids, "ChestDialog",
                          f"Cash chest: a reward unlocks every {values.CHEST_WAIT_MINUTES:g} minutes.",
                          balance, panel(ids, "Slots", *[s[0] for s in slots], rect=SLOTS),
                          collected_notice, all_cars_notice, rect=DIALOG,
                          message_rect=box(TOP, 0, 20, 1080, 60),
                          message_size=layout.BUTTON_TEXT)
    # The chest stops the music when it opens; closing the dialog brings it back.
    chest_dialog.adopt(button(ids, "CloseButton", "Close", set_active(chest_dialog, False),
                              set_active(collected_notice, False),
                              set_active(all_cars_notice, False),
                              set_enabled(music, "AudioSource", True),
                              rect=box(BOTTOM, 0, -12, 240, 90)))

    timer = label(ids, "ChestTimer", "", rect=menu.CHEST_TIMER, size=layout.SMALL_TEXT)
    chest.adopt(button(ids, "ChestButton", "Cash chest", set_active(chest_dialog, True),
                       rect=menu.CHEST_BUTTON), timer)
    chest.add(
        CHEST,
        UserCash=ref(balance),
        bg=ref(music),
        Collected=collected_notice.id,
        unlockedAllCars=all_cars_notice.id,
        msToWait=values.CHEST_WAIT_MINUTES,
        chestTimer=ref(timer),
        ChestDialouge=chest_dialog.id,
        collectButton=ids_of(s[1] for s in slots),
        lockRewrd=ids_of(s[2] for s in slots),
        collected=ids_of(s[3] for s in slots),
        cashAnimatr=[ref(s[4]) for s in slots],
    )
    return Chest(chest, chest_dialog)
