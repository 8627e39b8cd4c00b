"""Enemies and soldiers: the placed ones of each level and the two templates of the extras.

An enemy stands on its origin, on the enemy layer, with a collider, its health (TargetScript)
and bar, the minimap marker that counts its kill, the point missiles home on and, as its
second child, the point soldiers look at. Its first child is what turns toward the player:
the gun of a gunner, a tank or a robot chaser (gunHandlerScriptEnemys swivels it), a camel's
head. Robots and camels walk over the level's navigation mesh on dynamic bodies."""

from . import effects, enemy_looks, values
from .builder import SceneObject, ref
from .physics import body, standing_box
from .shapes import solid
from .widgets import sound_at
from .world import level_origin, plan_of

ENEMY_LAYER = values.LAYER_ENEMY


def _muzzle_and_barrel(ids, palette, mount):
    muzzle = SceneObject(ids, "Muzzle", layer=ENEMY_LAYER,
                         position=(0, 0, values.ENEMY_MUZZLE_REACH))
    barrel = solid(ids, "Barrel", "cylinder", palette["iron"],
                   position=(0, 0, values.ENEMY_MUZZLE_REACH / 2), euler=(90, 0, 0),
                   size=(values.ENEMY_BARREL_WIDTH, values.ENEMY_MUZZLE_REACH,
                         values.ENEMY_BARREL_WIDTH), layer=ENEMY_LAYER)
    mount.adopt(muzzle, barrel)
    return muzzle


def _gunner(holder, muzzle, weapon, **flags):
    gun = values.ENEMY_GUNS[weapon]
    sound_at(holder, "enemy_gun")
    holder.add("ParticleEffect", duration=values.MUZZLE_FLASH_SECONDS, playOnEnable=False,
               color=list(values.COLOURS["spark"]))
    return holder.add("gunHandlerScriptEnemys", fire="enemy_gun", bullet=gun.projectile,
                      BulletPosition=muzzle.id, muzzleFlash=ref(holder),
                      radiusYouWant=values.GUNNER_RADIUS, **flags)


def _swivel_gun(ids, palette, obj, kind_name, weapon):
    """A gun that swivels about the vertical at the height where a level ray meets a car."""
    mount = SceneObject(ids, "Gun", layer=ENEMY_LAYER, position=(0, values.ENEMY_GUN_HEIGHT, 0))
    muzzle = _muzzle_and_barrel(ids, palette, mount)
    _gunner(obj, muzzle, weapon)
    return enemy_looks.dress_gun(ids, palette, kind_name, mount, ENEMY_LAYER)


def _high_gun(ids, palette, kind_name, kind, weapon):
    """On a roof or an overpass the gun tilts down at the player: it aims as a whole, its
    muzzle on its own forward axis, so its ray runs through the aim point."""
    mount = SceneObject(ids, "Gun", layer=ENEMY_LAYER,
                        position=(0, kind.size[1] + values.ENEMY_GUN_GAP, 0))
    muzzle = _muzzle_and_barrel(ids, palette, mount)
    _gunner(mount, muzzle, weapon, LookAtLimit=False)
    return enemy_looks.dress_gun(ids, palette, kind_name, mount, ENEMY_LAYER)


def _head(ids, palette, kind_name, kind):
    size = values.ENEMY_HEAD_SIZE
    return enemy_looks.head(ids, palette, kind_name, "Head", (0, kind.size[1] + size[1] / 2, 0),
                            size, palette["iron"], ENEMY_LAYER)


def _walk_cycle(obj, height):
    """Idle and walk clips on the "Walk" bool: walking, the body bobs and rocks in step."""
    rest = [0, height / 2, 0]
    bob = values.WALK_BOB * height
    rock = values.WALK_ROCK_DEGREES

    def key(time, lift, roll):
        return {"time": time, "position": [0, round(height / 2 + lift, 4), 0],
                "euler": [0, 0, roll]}

    walk = [key(0, 0, 0), key(0.25, bob, rock), key(0.5, 0, 0), key(0.75, bob, -rock),
            key(1, 0, 0)]
    return obj.add(
        "Animator",
        clips=[{"name": "Idle", "length": 1, "loop": True,
                "children": [{"path": "Body", "keys": [{"time": 0, "position": rest,
                                                        "euler": [0, 0, 0]}]}]},
               {"name": "Walk", "length": 1, "loop": True,
                "children": [{"path": "Body", "keys": walk}]}],
        transitions=[{"from": "Idle", "to": "Walk", "bool": "Walk", "value": True},
                     {"from": "Walk", "to": "Idle", "bool": "Walk", "value": False}],
        defaultClip="Idle")


def _walker(obj, kind, walking, head):
    """Walks on the mesh: its agent, the chase and the walk and idle clips."""
    obj.add("NavAgent", radius=max(kind.size[0], kind.size[2]) / 2, height=kind.size[1],
            acceleration=values.WALKER_ACCELERATION, speed=0)
    _walk_cycle(obj, kind.size[1])
    return obj.add("policeChaseTargetScript", ObjectOfRotation=head.id, **{walking: True})


def enemy(ids, palette, name, kind_name, *, health, position=(0, 0, 0), active=True,
          placed=True):
    """A standing enemy rests on a kinematic body; walkers and the extras that fall in ride
    dynamic ones."""
    kind = values.ENEMY_KINDS[kind_name]
    height = kind.size[1]
    raised = position[1] > 0
    obj = SceneObject(ids, name, tag=values.TAG_ENEMY, layer=ENEMY_LAYER, active=active, position=position)
    bar = SceneObject(ids, "HealthBar", layer=ENEMY_LAYER,
                      position=(0, height + values.ENEMY_HEALTH_BAR_GAP, 0))
    bar.add("UIImage", sprite="enemy_health_bar")
    if kind.weapon and raised:
        first = _high_gun(ids, palette, kind_name, kind, kind.weapon)
    elif kind.weapon:
        first = _swivel_gun(ids, palette, obj, kind_name, kind.weapon)
    else:
        first = _head(ids, palette, kind_name, kind)
    obj.adopt(
        first,
        SceneObject(ids, "LookPoint", layer=ENEMY_LAYER,
                    position=(0, height * values.ENEMY_LOOK_HEIGHT, 0)),
        SceneObject(ids, "MissileTarget", tag=values.TAG_MISSILE, layer=ENEMY_LAYER,
                    position=(0, height * values.ENEMY_TARGET_HEIGHT, 0)),
        enemy_looks.body(ids, palette, kind_name, height, ENEMY_LAYER),
        bar,
    )
    if kind.walking:
        head = first if not kind.weapon else _head(ids, palette, kind_name, kind)
        if kind.weapon:
            obj.adopt(head)
        _walker(obj, kind, kind.walking, head)
    body(obj, kind.mass, kinematic=placed and not kind.walking)
    standing_box(obj, kind.size)
    obj.add("TargetScript", health=health, healthBar=ref(bar), pieces=effects.ENEMY_DEBRIS)
    obj.add("EnemyHitFlash", material=ref(palette.lit("hit_flash", values.ENEMY_HIT_FLASH_GLOW)),
            flashSeconds=values.ENEMY_HIT_FLASH_SECONDS)
    return obj.add("MinimapMarker", markerActive=True)


def extra_enemy_template(prefab):
    """An extra enemy as a template file, built by template_json."""
    def build(ids, palette):
        return enemy(ids, palette, prefab.name, prefab.kind, health=values.EXTRA_ENEMY_HEALTH,
                     placed=False)
    return build


def placed_group(ids, palette, level):
    """The level's enemy group; its children wait, inactive, to be released one per kill."""
    plan = plan_of(level)
    mix = values.LEVEL_ENEMY_MIX[level - 1]
    ox, _, oz = level_origin(level)
    group = SceneObject(ids, f"Level{level}Enemies")
    for k, spot in enumerate(plan.enemies):
        kind = mix[k % len(mix)]
        group.adopt(enemy(ids, palette, f"Level{level}{kind.capitalize()}{k + 1}", kind,
                          health=values.LEVEL_ENEMY_HEALTH[level - 1],
                          position=(ox + spot.x, spot.base, oz + spot.z), active=False))
    return group


def _soldier(ids, palette, name, position):
    """An ally: it walks to the nearest enemy and shoots it, with shots of the player's side."""
    size = values.SOLDIER_SIZE
    soldier = SceneObject(ids, name, position=position)
    muzzle = SceneObject(ids, "Muzzle", position=values.SOLDIER_MUZZLE)
    soldier.adopt(enemy_looks.body(ids, palette, "soldier", size[1]), muzzle)
    soldier.add("NavAgent", radius=size[0] / 2, height=size[1],
                acceleration=values.WALKER_ACCELERATION, speed=0)
    _walk_cycle(soldier, size[1])
    soldier.add("policeChaseTargetScript", Soldier=True)
    sound_at(soldier, "enemy_gun")
    soldier.add("gunHandlerScriptEnemys", Soldier=True, fire="enemy_gun",
                bullet=values.SOLDIER_GUN, BulletPosition=muzzle.id,
                radiusYouWant=values.GUNNER_RADIUS)
    body(soldier, values.SOLDIER_MASS)
    return standing_box(soldier, size)


def _finish_distance(ids, level, car):
    """The bar of the distance left to the level's finish: it stands at the finish and
    measures the car against the spawn point, so it is full at the start."""
    plan = plan_of(level)
    ox, _, oz = level_origin(level)
    x, z, _ = values.SPAWN_POINTS[level - 1]
    start = SceneObject(ids, "Start", position=(ox + x, 0, oz + z))
    gauge = SceneObject(ids, "FinishDistance",
                        position=(ox + plan.finish.x, plan.finish.base, oz + plan.finish.z))
    gauge.add("UIImage", sprite=values.DISTANCE_BAR_SPRITE)
    gauge.add("DistanceScriptTest", cube=car.id, cube1=start.id, fillbar=ref(gauge))
    return [start, gauge]


def soldier_group(ids, palette, level, car):
    """Soldiers beside the spawn, a little ahead, alternating left and right; with them, on
    a level with a finish, the bar of the distance left to it (the group is the played
    level's only)."""
    x, z, _ = values.SPAWN_POINTS[level - 1]
    ox, _, oz = level_origin(level)
    group = SceneObject(ids, f"Level{level}Soldiers")
    for k in range(values.LEVEL_SOLDIERS[level - 1]):
        side = -1 if k % 2 == 0 else 1
        position = (ox + x + side * values.SOLDIER_SIDE_OFFSET, 0,
                    oz + z + values.SOLDIER_FIRST_DISTANCE + k * values.SOLDIER_SPACING)
        group.adopt(_soldier(ids, palette, f"Soldier{k + 1}", position))
    if plan_of(level).finish:
        group.adopt(*_finish_distance(ids, level, car))
    return group
