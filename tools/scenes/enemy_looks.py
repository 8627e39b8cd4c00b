"""What each kind of enemy and the allied soldiers look like, built of plain shapes so each
reads at a glance from the follow camera: the gunner a turret with a dome and a red eye, the
chaser a red walking robot, the camel four-legged with a hump, the tank tracks and a turret,
the soldier a small figure in a helmet with a rifle.

A part is (name, mesh, paint, centre, size) in the enemy's own frame, its origin at its feet.
Parts hang from the object that moves them: the body (which walkers bob and rock), the gun
mount (which swivels toward the player) or the head (which turns). None of them collides."""

from .builder import SceneObject
from .shapes import solid


def _mirrored(name, mesh, paint, centre, size):
    x, y, z = centre
    return [(f"{name}L", mesh, paint, (-x, y, z), size), (f"{name}R", mesh, paint, (x, y, z), size)]


BODY_PARTS = {
    "gunner": [
        ("Base", "cylinder", "iron", (0, 0.15, 0), (2.1, 0.3, 2.1)),
        ("Column", "cylinder", "enemy_orange", (0, 1.2, 0), (1.6, 2.4, 1.6)),
        ("Band", "cylinder", "hazard", (0, 1.95, 0), (1.7, 0.3, 1.7)),
        ("Dome", "sphere", "iron", (0, 2.4, 0), (1.4, 0.9, 1.4)),
    ],
    "chaser": [
        *_mirrored("Leg", "cube", "iron", (0.35, 0.45, 0), (0.45, 0.9, 0.6)),
        ("Hips", "cube", "iron", (0, 1.05, 0), (1.0, 0.35, 0.8)),
        ("Torso", "cube", "enemy_red", (0, 1.75, 0), (1.4, 1.1, 1.0)),
        ("Chest", "cube", "hazard", (0, 1.9, 0.51), (0.8, 0.25, 0.04)),
        *_mirrored("Shoulder", "cube", "enemy_red", (0.9, 2.15, 0), (0.5, 0.45, 0.75)),
        *_mirrored("Arm", "cube", "iron", (0.9, 1.5, 0), (0.32, 0.9, 0.42)),
        ("Neck", "cube", "iron", (0, 2.45, 0), (0.4, 0.3, 0.4)),
    ],
    "camel": [
        *_mirrored("FrontLeg", "cube", "rock", (0.38, 0.45, 0.85), (0.3, 0.9, 0.3)),
        *_mirrored("HindLeg", "cube", "rock", (0.38, 0.45, -0.85), (0.3, 0.9, 0.3)),
        ("Trunk", "cube", "enemy_amber", (0, 1.3, 0), (1.2, 0.8, 2.4)),
        ("Hump", "sphere", "enemy_amber", (0, 1.75, -0.3), (0.9, 0.7, 1.1)),
        ("Neck", "cube", "enemy_amber", (0, 1.75, 0.9), (0.45, 0.9, 0.45)),
        ("Tail", "cube", "rock", (0, 1.3, -1.3), (0.15, 0.5, 0.15)),
    ],
    "tank": [
        *_mirrored("Track", "cube", "tyre", (1.25, 0.45, 0), (0.55, 0.9, 4.0)),
        *_mirrored("Guard", "cube", "hazard", (1.25, 0.93, 0), (0.6, 0.06, 4.05)),
        ("Hull", "cube", "enemy_crimson", (0, 0.95, 0), (2.0, 0.9, 3.6)),
        ("Glacis", "wedge", "enemy_crimson", (0, 0.95, 2.1), (2.0, 0.6, 0.6), (0, 180, 0)),
    ],
    "soldier": [
        *_mirrored("Leg", "cube", "police_navy", (0.17, 0.4, 0), (0.28, 0.8, 0.32)),
        ("Torso", "cube", "soldier", (0, 1.15, 0), (0.75, 0.7, 0.45)),
        ("Vest", "cube", "police_blue", (0, 1.2, 0.05), (0.8, 0.4, 0.45)),
        ("Face", "sphere", "sand", (0, 1.65, 0), (0.38, 0.4, 0.38)),
        ("Helmet", "sphere", "olive", (0, 1.76, 0), (0.5, 0.32, 0.52)),
        ("Rifle", "cube", "night_black", (0.25, 1.2, 0.35), (0.1, 0.12, 0.8)),
    ],
}

# On the gun mount, round its centre: what swivels toward the player with the barrel.
GUN_PARTS = {
    "gunner": [
        ("Housing", "cube", "iron", (0, 0, 0.62), (0.8, 0.55, 0.5)),
        ("Eye", "cube", "light_bar", (0, 0.18, 0.88), (0.5, 0.14, 0.06)),
    ],
    "chaser": [("Grip", "cube", "iron", (0, 0, 0.3), (0.35, 0.35, 0.6))],
    "tank": [
        ("Turret", "cube", "enemy_crimson", (0, 0.75, -0.3), (1.6, 0.65, 1.8)),
        ("Hatch", "cylinder", "iron", (0, 1.13, -0.5), (0.7, 0.12, 0.7)),
        ("Cannon", "cylinder", "iron", (0, 0.75, 1.5), (0.3, 1.9, 0.3), (90, 0, 0)),
    ],
}

# On the head, round its centre: eyes that follow the player.
HEAD_PARTS = {
    "chaser": [("Visor", "cube", "spark", (0, 0.05, 0.46), (0.55, 0.15, 0.04))],
    "camel": [
        ("Snout", "cube", "enemy_amber", (0, -0.1, 0.6), (0.5, 0.35, 0.5)),
        *_mirrored("Eye", "cube", "night_black", (0.36, 0.1, 0.25), (0.04, 0.12, 0.16)),
    ],
}


def _pieces(ids, palette, parts, centre, layer):
    pieces = []
    for name, mesh, paint, (x, y, z), size, *euler in parts:
        cx, cy, cz = centre
        pieces.append(solid(ids, name, mesh, palette[paint], position=(x - cx, y - cy, z - cz),
                            size=size, euler=euler[0] if euler else None, layer=layer))
    return pieces


def body(ids, palette, kind_name, height, layer=None):
    """The body: an unscaled holder at half the height (where the walk clips key it) with the
    kind's parts under it."""
    centre = (0, height / 2, 0)
    holder = SceneObject(ids, "Body", layer=layer, position=centre)
    return holder.adopt(*_pieces(ids, palette, BODY_PARTS[kind_name], centre, layer))


def dress_gun(ids, palette, kind_name, mount, layer):
    mount.adopt(*_pieces(ids, palette, GUN_PARTS.get(kind_name, []), (0, 0, 0), layer))
    return mount


def head(ids, palette, kind_name, name, centre, size, material, layer):
    """A head of SIZE; its own look is a child, so the eyes and snout keep their proportions."""
    obj = SceneObject(ids, name, layer=layer, position=centre)
    obj.adopt(solid(ids, "Skull", "cube", material, size=size, layer=layer))
    return obj.adopt(*_pieces(ids, palette, HEAD_PARTS.get(kind_name, []), (0, 0, 0), layer))
