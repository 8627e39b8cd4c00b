"""Enemies and soldiers: the placed ones of each level and the two templates of the extras.

An enemy stands on its origin, on the enemy layer, with a collider, its health (TargetScript)
and bar, the minimap marker that counts its kill, the point missiles home on (its first child)
and the point soldiers look at (its second). Gunners and tanks carry a launcher that starts
holding its trigger soon after the enemy turns up; while held it fires at its interval until
the level ends."""

import math

from . import effects, values
from .builder import SceneObject, call, ref
from .physics import body, standing_box
from .shapes import solid
from .weapons import launcher, shot_kind
from .world import level_origin, plan_of

ENEMY_LAYER = values.LAYER_ENEMY


def _gun(ids, palette, kind, weapon, *, aim, pitch):
    """A swivelling gun on top of the enemy, its muzzle clear of the enemy's own collider."""
    gun = values.ENEMY_GUNS[weapon]
    height = kind.size[1] + values.ENEMY_GUN_GAP
    mount = SceneObject(ids, "Gun", layer=ENEMY_LAYER, position=(0, height, 0), euler=(pitch, 0, 0))
    muzzle = SceneObject(ids, "Muzzle", layer=ENEMY_LAYER,
                         position=(0, 0, values.ENEMY_MUZZLE_REACH))
    barrel = solid(ids, "Barrel", "cylinder", palette["iron"],
                   position=(0, 0, values.ENEMY_MUZZLE_REACH / 2), euler=(90, 0, 0),
                   size=(values.ENEMY_BARREL_WIDTH, values.ENEMY_MUZZLE_REACH,
                         values.ENEMY_BARREL_WIDTH), layer=ENEMY_LAYER)
    cooldown = gun.interval - values.LAUNCHER_REPEAT_DELAY
    kind_of_shot = values.ShotKind(gun.projectile, gun.speed, True, cooldown)
    launcher(mount, [shot_kind(kind_of_shot)], muzzle=muzzle, target=aim, sound="enemy_gun")
    return mount.adopt(muzzle, barrel)


def _extra_pitch(kind):
    """Tilt of a template's gun, which cannot aim: down to the player's aim height at the
    distance extras are dropped from the player."""
    drop = kind.size[1] + values.ENEMY_GUN_GAP - values.ROBOCAR_AIM_POINT[1]
    return math.degrees(math.atan2(drop, values.EXTRA_DROP_AHEAD))


def enemy(ids, palette, name, kind_name, *, health, position=(0, 0, 0), active=True,
          aim=None, placed=True):
    """A placed enemy stands still on a kinematic body and aims at AIM; an extra falls in on
    a dynamic one and its gun keeps the tilt it was made with."""
    kind = values.ENEMY_KINDS[kind_name]
    height = kind.size[1]
    obj = SceneObject(ids, name, tag=values.TAG_ENEMY, layer=ENEMY_LAYER, active=active, position=position)
    bar = SceneObject(ids, "HealthBar", layer=ENEMY_LAYER,
                      position=(0, height + values.ENEMY_HEALTH_BAR_GAP, 0))
    bar.add("UIImage", sprite="enemy_health_bar")
    obj.adopt(
        SceneObject(ids, "MissileTarget", tag=values.TAG_MISSILE, layer=ENEMY_LAYER,
                    position=(0, height * values.ENEMY_TARGET_HEIGHT, 0)),
        SceneObject(ids, "LookPoint", layer=ENEMY_LAYER,
                    position=(0, height * values.ENEMY_LOOK_HEIGHT, 0)),
        solid(ids, "Body", kind.mesh, palette[kind.paint], position=(0, height / 2, 0),
              size=kind.size, layer=ENEMY_LAYER),
        bar,
    )
    body(obj, kind.mass, kinematic=placed)
    standing_box(obj, kind.size)
    obj.add("TargetScript", health=health, healthBar=ref(bar), pieces=effects.ENEMY_DEBRIS)
    obj.add("MinimapMarker", markerActive=True)
    if kind.weapon:
        gun = _gun(ids, palette, kind, kind.weapon, aim=aim,
                   pitch=0 if placed else _extra_pitch(kind))
        obj.adopt(gun)
        first_shot = values.ENEMY_GUNS[kind.weapon].first_shot
        obj.add("SceneEvent", delay=first_shot,
                bindings=[call(gun, "ProjectileLauncher", "gunPress")])
    return obj


def extra_enemy_template(prefab):
    """An extra enemy as a template file, built by template_json."""
    def build(ids, palette):
        return enemy(ids, palette, prefab.name, prefab.kind, health=values.EXTRA_ENEMY_HEALTH,
                     placed=False)
    return build


def placed_group(ids, palette, level, aim):
    """The level's enemy group; its children wait, inactive, to be released one per kill,
    their guns aimed at AIM."""
    plan = plan_of(level)
    mix = values.LEVEL_ENEMY_MIX[level - 1]
    ox, _, oz = level_origin(level)
    group = SceneObject(ids, f"Level{level}Enemies")
    for k, spot in enumerate(plan.enemies):
        kind = mix[k % len(mix)]
        group.adopt(enemy(ids, palette, f"Level{level}{kind.capitalize()}{k + 1}", kind,
                          health=values.LEVEL_ENEMY_HEALTH[level - 1],
                          position=(ox + spot.x, spot.base, oz + spot.z), active=False, aim=aim))
    return group


def _soldier(ids, palette, name, position):
    """An ally: solid, so cars stop against it rather than drive through."""
    soldier = SceneObject(ids, name, position=position)
    soldier.adopt(solid(ids, "Body", "cube", palette["soldier"],
                        position=(0, values.SOLDIER_SIZE[1] / 2, 0), size=values.SOLDIER_SIZE))
    body(soldier, 1, kinematic=True)
    return standing_box(soldier, values.SOLDIER_SIZE)


def soldier_group(ids, palette, level):
    """Soldiers beside the spawn, a little ahead, alternating left and right."""
    x, z, _ = values.SPAWN_POINTS[level - 1]
    ox, _, oz = level_origin(level)
    group = SceneObject(ids, f"Level{level}Soldiers")
    for k in range(values.LEVEL_SOLDIERS[level - 1]):
        side = -1 if k % 2 == 0 else 1
        position = (ox + x + side * values.SOLDIER_SIDE_OFFSET, 0,
                    oz + z + values.SOLDIER_FIRST_DISTANCE + k * values.SOLDIER_SPACING)
        group.adopt(_soldier(ids, palette, f"Soldier{k + 1}", position))
    return group
