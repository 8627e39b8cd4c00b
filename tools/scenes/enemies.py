"""Placeholder enemies and soldiers: the placed ones of each level and the two templates of
the extras."""

from . import values
from .builder import IdBlock, SceneObject
from .shapes import solid
from .world import level_origin

ENEMY_LAYER = 10


def enemy(ids, name, kind, material, *, position=(0, 0, 0), active=True):
    """An enemy with the point missiles home on and the point soldiers look at."""
    look = values.ENEMY_KINDS[kind]
    body = solid(ids, name, look.mesh, material, position=position, size=look.size,
                 tag="Enemy", layer=ENEMY_LAYER, active=active)
    body.add("MinimapMarker", markerActive=True)
    return body.adopt(
        SceneObject(ids, "MissileTarget", tag="Missile", layer=ENEMY_LAYER,
                    position=values.ENEMY_TARGET_POINT),
        SceneObject(ids, "LookPoint", layer=ENEMY_LAYER, position=values.ENEMY_LOOK_POINT),
    )


def template(prefab):
    """An extra enemy as a template file: one object, with its paint inside."""
    ids = IdBlock(1)
    paint = SceneObject(ids, "Paint")
    paint.add("Material", color=list(values.COLOURS[values.ENEMY_KINDS[prefab.kind].paint]))
    return enemy(ids, prefab.name, prefab.kind, paint).adopt(paint).to_json()


def _ahead_of_spawn(level, k, first, spacing, side_offset, height):
    """Point K of a row ahead of the level's spawn, alternating left and right."""
    x, z, _ = values.SPAWN_POINTS[level - 1]
    ox, _, oz = level_origin(level)
    side = -1 if k % 2 == 0 else 1
    return (ox + x + side * side_offset, height, oz + z + first + k * spacing)


def placed_group(ids, palette, level):
    """The level's enemy group; its children wait, inactive, to be released one per kill."""
    mix = values.LEVEL_ENEMY_MIX[level - 1]
    group = SceneObject(ids, f"Level{level}Enemies")
    for k in range(values.LEVEL_PLACED_ENEMIES[level - 1]):
        kind = mix[k % len(mix)]
        height = values.ENEMY_KINDS[kind].size[1] / 2
        position = _ahead_of_spawn(level, k, values.ENEMY_FIRST_DISTANCE, values.ENEMY_SPACING,
                                   values.ENEMY_SIDE_OFFSET, height)
        name = f"Level{level}{kind.capitalize()}{k + 1}"
        group.adopt(enemy(ids, name, kind, palette[values.ENEMY_KINDS[kind].paint],
                          position=position, active=False))
    return group


def soldier_group(ids, palette, level):
    group = SceneObject(ids, f"Level{level}Soldiers")
    for k in range(values.LEVEL_SOLDIERS[level - 1]):
        position = _ahead_of_spawn(level, k, values.SOLDIER_FIRST_DISTANCE,
                                   values.SOLDIER_SPACING, values.SOLDIER_SIDE_OFFSET,
                                   values.SOLDIER_SIZE[1] / 2)
        group.adopt(solid(ids, f"Soldier{k + 1}", "cube", palette["soldier"], position=position,
                          size=values.SOLDIER_SIZE))
    return group
