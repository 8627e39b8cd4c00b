"""The "Gameplay" scene: ten levels around the player's robot-car, with the mission, its
intro and its dialogs."""

from . import enemies, intro, mission, robocar, values
from .builder import IdBlock, SceneObject, ids_of, pose, ref, scene
from .shapes import Palette
from .widgets import panel
from .world import level_origin, level_world

LEVELS = range(1, values.LEVEL_COUNT + 1)
BUILD_MODE = 2


def _spawn(level):
    x, z, yaw = values.SPAWN_POINTS[level - 1]
    ox, _, oz = level_origin(level)
    return pose((ox + x, values.SPAWN_HEIGHT, oz + z), yaw)


def build():
    palette = Palette(IdBlock(1, 99))
    player = robocar.build(IdBlock(100), palette)
    world_ids, enemy_ids = IdBlock(1000), IdBlock(2000, 2000)
    worlds = [level_world(world_ids, palette, level, f"Level{level}World",
                          origin=level_origin(level)) for level in LEVELS]
    enemy_groups = [enemies.placed_group(enemy_ids, palette, level) for level in LEVELS]
    soldier_groups = [enemies.soldier_group(enemy_ids, palette, level) for level in LEVELS]

    ids = IdBlock(4000)
    manager = SceneObject(ids, "SceneManager")
    gameplay = SceneObject(ids, "Gameplay")
    opening = intro.build(IdBlock(5000), gameplay, manager)
    screen = mission.build(IdBlock(6000), gameplay, player.car, opening.objective_dialog)
    player.cameras.adopt(*opening.cameras)

    manager.add(
        "SceneManagerG",
        mode=BUILD_MODE,
        MapController=ref(screen.minimap),
        LevelsEnemy=values.LEVEL_KILLS,
        levels=ids_of(enemy_groups),
        levelsSoldier=ids_of(soldier_groups),
        spawnP=[_spawn(level) for level in LEVELS],
        Player=player.root.id,
        levelText=ref(screen.level_text),
        activeCar=player.car.id,
        Robo=player.robo.id,
        MaterialCar=[ref(player.car_skin)],
        MaterialRobo=[ref(player.robo_skin)],
        **{f"TextureCar{n}": [skin] for n, skin in enumerate(values.CAR_SKINS, start=1)},
        **{f"TextureRobo{n}": [skin] for n, skin in enumerate(values.ROBO_SKINS, start=1)},
    )
    return scene([
        palette.root,
        manager,
        player.root,
        panel(ids, "World", *worlds),
        panel(ids, "Enemies", *enemy_groups),
        panel(ids, "Soldiers", *soldier_groups),
        *opening.objects,
        gameplay,
        panel(ids, "Canvas", *screen.ui, *opening.ui),
        panel(ids, "Audio", *opening.sounds, *screen.sounds),
    ])
