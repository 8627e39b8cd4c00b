"""The main menu panel, its exit question and the menu's own buttons."""

from .builder import call, set_active
from .widgets import button, dialog, label

MENU = "MainMenuScript"


def build(ids, canvas, main_menu, selection, chest, reward_card):
    """Fills MAIN_MENU; CANVAS carries the menu's behaviour. Returns the exit question."""
    exit_question = dialog(ids, "ExitDialog", "Quit Robocar Patrol?",
                           button(ids, "YesButton", "Yes", call(canvas, MENU, "YesBtnClicked")))
    exit_question.adopt(button(ids, "NoButton", "No", set_active(exit_question, False)))

    def menu_button(name, caption, operation):
        return button(ids, name, caption, call(canvas, MENU, operation))

    main_menu.adopt(
        label(ids, "Title", "ROBOCAR PATROL"),
        button(ids, "PlayButton", "Play", set_active(main_menu, False),
               set_active(selection, True)),
        menu_button("HeightModeButton", "Height mode", "HeightModeBtnClicked"),
        menu_button("RiverModeButton", "River mode", "RiverModeBtnClicked"),
        button(ids, "RewardCardButton", "Reward card", set_active(reward_card, True)),
        chest.counter,
        menu_button("RateButton", "Rate us", "LikeBtnClicked"),
        menu_button("MoreButton", "More games", "MoreBtnClicked"),
        button(ids, "ExitButton", "Exit", set_active(exit_question, True)),
    )
    return exit_question
