"""Replays on the game's screens: "Watch replay" on a level's end dialogs, and the main menu's
list of recent replays. The buttons reach the window's replays through `ReplayButton`; in a
run that keeps none (headless, scripts) they do nothing."""

from . import layout
from .builder import IdBlock, call, set_active
from .layout import BOTTOM, CENTRE, RIGHT, TOP, TOP_RIGHT, box
from .widgets import button, label, on_click, overlay

ID_BLOCK = 9100  # the same free block in both scenes
ENTRIES = 5
WATCH = box(TOP_RIGHT, -12, 12, 180, 52)
MENU_OPEN = box(RIGHT, -40, 180, 300, 80)  # under the reward card
PANEL = box(CENTRE, 0, 0, 760, 620)
ENTRY_TOP, ENTRY_PITCH = 110, 72


def _watching(obj, operation, **fields):
    obj.add("ReplayButton", **fields)
    return on_click(obj, call(obj, "ReplayButton", operation))


def watch_buttons():
    """The complete and the fail dialog's buttons, each playing the level just played."""
    ids = IdBlock(ID_BLOCK, 20)
    return tuple(_watching(button(ids, "WatchReplayButton", "Watch replay", rect=WATCH,
                                  text_size=layout.SMALL_TEXT), "WatchLast")
                 for _ in range(2))


def menu_list():
    """The main menu's button and the list it opens: the newest replays first, each entry
    naming its level and when it was played."""
    ids = IdBlock(ID_BLOCK, 100)
    panel = overlay(ids, "ReplaysPanel", "dialog",
                    label(ids, "Title", "Recent replays", rect=box(TOP, 0, 24, 680, 60),
                          size=layout.HEADING_TEXT),
                    label(ids, "Hint", "Each level you play is kept here, the newest first",
                          rect=box(BOTTOM, 0, -118, 680, 40), size=layout.SMALL_TEXT),
                    rect=PANEL, whole_screen=True)
    for slot in range(ENTRIES):
        entry = button(ids, f"ReplayEntry{slot + 1}", "",
                       rect=box(TOP, 0, ENTRY_TOP + slot * ENTRY_PITCH, 560, 62),
                       text_size=layout.BODY_TEXT)
        caption = entry.children[0]
        panel.adopt(_watching(entry, "WatchRecent", slot=slot, label=caption.id))
    panel.adopt(button(ids, "CloseButton", "Close", set_active(panel, False),
                       rect=box(BOTTOM, 0, -24, 220, 80)))
    opener = button(ids, "ReplaysButton", "Replays", set_active(panel, True), rect=MENU_OPEN)
    return opener, panel
