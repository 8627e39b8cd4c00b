"""The screen after the tenth mission: all missions complete, the run's kills and time, and
the way to the main menu."""

from . import layout
from .builder import call, ref
from .layout import CENTRE, TOP, box
from .widgets import button, label, overlay

ENDING = "AllMissionsCompleteScript"


def build(ids):
    """The screen, hidden until the last mission's Next or Restart shows it."""
    kills = label(ids, "KillsText", "", rect=box(CENTRE, 0, -40, 700, 60),
                  size=layout.HEADING_TEXT)
    time = label(ids, "TimeText", "", rect=box(CENTRE, 0, 30, 700, 60), size=layout.HEADING_TEXT)
    screen = overlay(ids, "AllMissionsComplete", "dialog",
                     label(ids, "Title", "All missions complete", rect=box(TOP, 0, 120, 1000, 90),
                           size=layout.TITLE_TEXT),
                     kills, time)
    screen.adopt(button(ids, "MainMenuButton", "Main menu",
                        call(screen, ENDING, "MainMenuBtnClicked"),
                        rect=box(CENTRE, 0, 170, 320, 100)))
    screen.add(ENDING, KillsText=ref(kills), TimeText=ref(time))
    return screen
