"""The level selection panel: ten level buttons, their lock marks and the loading picture."""

from . import values
from .builder import SceneObject, call, ids_of, set_active
from .widgets import button, overlay, panel, picture, label


def build(ids, garage_panel):
    selection = SceneObject(ids, "LevelSelectionPanel", active=False)
    buttons, locks = [], []
    for level in range(1, values.LEVEL_COUNT + 1):
        buttons.append(button(ids, f"Level{level}Button", str(level),
                              call(selection, "LevelSelectionScript", "LevelButtonClicked",
                                   level - 1)))
        # Over its button, the lock mark keeps it from being pressed.
        locks.append(overlay(ids, f"Level{level}Lock", "lock", active=True))
    grid = panel(ids, "LevelGrid", *[piece for pair in zip(buttons, locks) for piece in pair])
    loading = picture(ids, "Loading", "loading", enabled=False)
    back = button(ids, "BackButton", "Back", set_active(selection, False),
                  set_active(garage_panel, True))
    selection.adopt(label(ids, "Title", "Select a mission"), grid, back, loading)
    selection.add("LevelSelectionScript", locks=ids_of(locks), Loading=loading.id)
    return selection
