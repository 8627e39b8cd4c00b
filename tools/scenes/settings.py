"""The settings panel of both scenes: music and effects volumes, the controls (on-screen
buttons or tilt), the size of the buttons, auto-accelerate and the left-handed layout. The
main menu and the pause dialog each carry a button that opens it."""

from . import layout
from .builder import call, ref, set_active
from .layout import BOTTOM, CENTRE, TOP, TOP_LEFT, TOP_RIGHT, box
from .widgets import button, label, overlay

SETTINGS = "SettingsScript"
ID_BLOCK = 9000  # the same free block in both scenes
# Low enough that the menu's advert banner along the top leaves its title clear.
PANEL = box(CENTRE, 0, 30, 960, 640)
TITLE = box(TOP, 0, 20, 600, 60)
CLOSE = box(BOTTOM, 0, -24, 240, 80)
FIRST_ROW, ROW_PITCH, ROW_HEIGHT = 96, 74, 64
# Where the open button sits: under the main menu's play button, under the pause message.
MENU_OPEN = box(CENTRE, 0, 110, 300, 80)
PAUSE_OPEN = box(TOP, 0, 160, 300, 84)
# (value label, the buttons beside it as caption and operation)
ROWS = (
    ("MusicText", (("-", "MusicVolumeDown"), ("+", "MusicVolumeUp"))),
    ("EffectsText", (("-", "EffectsVolumeDown"), ("+", "EffectsVolumeUp"))),
    ("ControlsText", (("Change", "ToggleControls"),)),
    ("ButtonSizeText", (("-", "ButtonSizeDown"), ("+", "ButtonSizeUp"))),
    ("AutoAccelerateText", (("Change", "ToggleAutoAccelerate"),)),
    ("LeftHandedText", (("Change", "ToggleLeftHanded"),)),
)


def _button_rects(count, y):
    """One wide button, or a pair of narrow ones, along the right edge of a row."""
    if count == 1:
        return [box(TOP_RIGHT, -40, y, 280, ROW_HEIGHT)]
    return [box(TOP_RIGHT, -190, y, 130, ROW_HEIGHT), box(TOP_RIGHT, -40, y, 130, ROW_HEIGHT)]


def panel(ids):
    """The panel, closed; its labels show the values each time it opens."""
    settings = overlay(ids, "SettingsPanel", "dialog",
                       label(ids, "Title", "Settings", rect=TITLE, size=layout.HEADING_TEXT),
                       rect=PANEL, whole_screen=True)
    texts = {}
    for row, (text_name, buttons) in enumerate(ROWS):
        y = FIRST_ROW + row * ROW_PITCH
        texts[text_name] = label(ids, text_name, "", rect=box(TOP_LEFT, 40, y, 520, ROW_HEIGHT),
                                 align="left")
        settings.adopt(texts[text_name])
        for (caption, operation), rect in zip(buttons, _button_rects(len(buttons), y)):
            settings.adopt(button(ids, operation + "Button", caption,
                                  call(settings, SETTINGS, operation), rect=rect))
    settings.adopt(button(ids, "CloseButton", "Close", set_active(settings, False), rect=CLOSE))
    return settings.add(SETTINGS, **{name: ref(text) for name, text in texts.items()})


def open_button(ids, settings, rect):
    return button(ids, "SettingsButton", "Settings", set_active(settings, True), rect=rect)
