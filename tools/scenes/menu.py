"""The main menu panel, its exit question and the menu's own buttons."""

from . import layout
from .builder import call, set_active
from .layout import CENTRE, LEFT, RIGHT, TOP, box
from .widgets import button, dialog, label

MENU = "MainMenuScript"

# Under the advert banner along the top of the menu.
TITLE = box(TOP, 0, 84, 900, 84)
PLAY = box(CENTRE, 0, -10, 380, 124)
# Left column: height mode over the cash chest and its countdown; right: river mode over
# the reward card.
MODES = [box(LEFT, 40, -70, 300, 96), box(RIGHT, -40, -70, 300, 96)]
REWARD_CARD = box(RIGHT, -40, 70, 300, 96)
CHEST_BUTTON = box(LEFT, 40, 70, 300, 96)
CHEST_TIMER = layout.below(CHEST_BUTTON, 6, 40)
BOTTOM_ROW = layout.button_row(3, width=280, height=88, gap=40, y=-36)


def build(ids, canvas, main_menu, selection, chest, reward_card):
    """Fills MAIN_MENU; CANVAS carries the menu's behaviour. Returns the exit question."""
    yes, no = layout.button_row(2)
    exit_question = dialog(ids, "ExitDialog", "Quit Robocar Patrol?",
                           button(ids, "YesButton", "Yes", call(canvas, MENU, "YesBtnClicked"),
                                  rect=yes))
    exit_question.adopt(button(ids, "NoButton", "No", set_active(exit_question, False),
                               rect=no))

    def menu_button(name, caption, operation, rect):
        return button(ids, name, caption, call(canvas, MENU, operation), rect=rect)

    rate, more, leave = BOTTOM_ROW
    main_menu.adopt(
        label(ids, "Title", "ROBOCAR PATROL", rect=TITLE, size=layout.TITLE_TEXT),
        button(ids, "PlayButton", "Play", set_active(main_menu, False),
               set_active(selection, True), rect=PLAY, text_size=layout.TITLE_TEXT),
        menu_button("HeightModeButton", "Height mode", "HeightModeBtnClicked", MODES[0]),
        menu_button("RiverModeButton", "River mode", "RiverModeBtnClicked", MODES[1]),
        button(ids, "RewardCardButton", "Reward card", set_active(reward_card, True),
               rect=REWARD_CARD),
        chest.counter,
        menu_button("RateButton", "Rate us", "LikeBtnClicked", rate),
        menu_button("MoreButton", "More games", "MoreBtnClicked", more),
        button(ids, "ExitButton", "Exit", set_active(exit_question, True), rect=leave),
    )
    return exit_question
