"""The level selection panel: ten level buttons, their lock marks and the loading picture."""

from . import layout, values
from .builder import SceneObject, call, ids_of, set_active
from .layout import BOTTOM_LEFT, CENTRE, TOP, TOP_LEFT, box
from .widgets import button, label, lock_cover, panel, picture

COLUMNS, TILE_WIDTH, TILE_HEIGHT, GAP = 5, 160, 130, 30
ROWS = -(-values.LEVEL_COUNT // COLUMNS)
GRID = box(CENTRE, 0, 10, COLUMNS * TILE_WIDTH + (COLUMNS - 1) * GAP,
           ROWS * TILE_HEIGHT + (ROWS - 1) * GAP)
BACK = box(BOTTOM_LEFT, 30, -30, 200, 90)
# Under the menu's advert banner along the top.
TITLE = box(TOP, 0, 80, 800, 70)


def _tile(level):
    row, column = divmod(level - 1, COLUMNS)
    return box(TOP_LEFT, column * (TILE_WIDTH + GAP), row * (TILE_HEIGHT + GAP), TILE_WIDTH,
               TILE_HEIGHT)


def build(ids, garage_panel):
    selection = SceneObject(ids, "LevelSelectionPanel", active=False)
    layout.placed(selection, layout.stretch(), alternative=True)
    buttons, locks = [], []
    for level in range(1, values.LEVEL_COUNT + 1):
        buttons.append(button(ids, f"Level{level}Button", str(level),
                              call(selection, "LevelSelectionScript", "LevelButtonClicked",
                                   level - 1),
                              rect=_tile(level), text_size=layout.HEADING_TEXT))
        # Over its button, the lock keeps it from being pressed; its number still reads.
        locks.append(lock_cover(ids, f"Level{level}Lock", rect=_tile(level), shape="button",
                                blocks_pointers=True))
    grid = panel(ids, "LevelGrid", *[piece for pair in zip(buttons, locks) for piece in pair],
                 rect=GRID)
    loading = picture(ids, "Loading", "loading", enabled=False, rect=layout.stretch())
    back = button(ids, "BackButton", "Back", set_active(selection, False),
                  set_active(garage_panel, True), rect=BACK)
    selection.adopt(label(ids, "Title", "Select a mission", rect=TITLE,
                          size=layout.HEADING_TEXT), grid, back, loading)
    selection.add("LevelSelectionScript", locks=ids_of(locks), Loading=loading.id)
    return selection
