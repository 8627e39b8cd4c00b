"""The ground, road and blocks of each level's world."""

from . import values
from .builder import SceneObject
from .shapes import box, solid


def level_origin(level):
    """Levels stand side by side along x."""
    return ((level - 1) * values.LEVEL_SPACING, 0, 0)


def level_world(ids, palette, level, name, *, origin=(0, 0, 0), active=True):
    look = values.LEVEL_LOOKS[level - 1]
    size = values.LEVEL_GROUND_SIZE
    world = SceneObject(ids, name, active=active, position=origin)
    world.adopt(
        solid(ids, "Ground", "plane", palette[look.ground], size=(size, 1, size)),
        solid(ids, "Road", "plane", palette[look.road], position=(0, 0.01, 0),
              size=(values.ROAD_WIDTH, 1, size)),
        *[box(ids, f"Block{k}", palette, block) for k, block in enumerate(look.blocks, 1)],
    )
    return world
