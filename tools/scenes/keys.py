"""Desktop keys for the level's on-screen buttons: each key works its button as a finger
does, so the keyboard (and the autoplay, which plays through the keys) can do nothing a
finger could not. A button shown in both forms (the fire buttons) shares its key."""

from . import values


def add_shortcuts(root):
    """Adds a key to every button under ROOT named in the key table."""
    if root.name in values.BUTTON_KEYS and any(c["type"] == "UIButton" for c in root.components):
        root.add("KeyShortcut", key=values.BUTTON_KEYS[root.name])
    for child in root.children:
        add_shortcuts(child)
    return root
