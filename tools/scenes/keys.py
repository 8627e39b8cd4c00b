"""Desktop keys for the level's on-screen buttons: each key works its button as a finger
does, so the keyboard (and the autoplay, which plays through the keys) can do nothing a
finger could not. A button shown in both forms (the fire buttons) shares its key."""

from . import values

# Back (Escape; a phone's back key and a pad's B or Start arrive as Escape) presses the visible
# way back of what is on top: a screen's skip, close, cancel, no or resume button, named with
# the panel or dialog it sits in. The game picks the topmost of those a finger could reach, so
# the intro's skip wins over the pause button beneath it and a dialog's own way back over
# everything under the dialog; a screen on top that asks for a choice (or shows a banner)
# covers every way back, and Back does nothing.
BACK = "Escape"
BACK_BUTTONS = {
    ("Canvas", "SkipButton"),
    ("Canvas", "PauseButton"),
    ("PauseDialog", "ResumeButton"),
    ("SettingsPanel", "CloseButton"),
    ("BuyDialog", "NoButton"),
    ("NotEnoughCashDialog", "OkButton"),
    ("NotEnoughUpgradeCashDialog", "OkButton"),
    ("RewardCardPanel", "BackButton"),
    # A new car card's one way on: closing it any other way would lose the car it shows.
    ("RewardCardPanel", "SelectCarButton"),
    ("ChestDialog", "CloseButton"),
    ("ReplaysPanel", "CloseButton"),
    ("LevelSelectionPanel", "BackButton"),
    ("GaragePanel", "BackButton"),
    ("MainMenuPanel", "ExitButton"),
    ("ExitDialog", "NoButton"),
    ("AllMissionsComplete", "MainMenuButton"),
}


def _is_button(obj):
    return any(c["type"] == "UIButton" for c in obj.components)


def add_shortcuts(root, *, level_keys=True, parent=None):
    """Adds Back to every way back under ROOT and, with LEVEL_KEYS, a key to every button named
    in the level's key table."""
    if _is_button(root):
        if (parent, root.name) in BACK_BUTTONS:
            root.add("KeyShortcut", key=BACK)
        elif level_keys and root.name in values.BUTTON_KEYS:
            root.add("KeyShortcut", key=values.BUTTON_KEYS[root.name])
    for child in root.children:
        add_shortcuts(child, level_keys=level_keys, parent=root.name)
    return root
