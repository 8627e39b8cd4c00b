"""The "Gameplay" scene: ten levels around the player's robot-car, with the mission, its
intro and its dialogs."""

from . import (course, drive_controls, ending, enemies, hazards, intro, keys, minimap, mission,
               physics, robocar, robot_controls, settings, thumbs, transformation, values)
from .builder import IdBlock, SceneObject, ids_of, pose, ref, scene
from .shapes import Palette
from .widgets import panel
from .world import level_origin, level_world, plan_of, walkable_area

LEVELS = range(1, values.LEVEL_COUNT + 1)
BUILD_MODE = 2
LEVEL_ID_BLOCK = 1000


def _spawn(level):
    x, z, yaw = values.SPAWN_POINTS[level - 1]
    ox, _, oz = level_origin(level)
    return pose((ox + x, values.SPAWN_HEIGHT, oz + z), yaw)


def _level(level, palette):
    """The level's world with its course and hazards: checkpoints, fall zones that put the
    car back, the finish, traffic and the rest."""
    ids = IdBlock(10000 + LEVEL_ID_BLOCK * (level - 1), LEVEL_ID_BLOCK)
    origin = level_origin(level)
    world = walkable_area(level_world(ids, palette, level, f"Level{level}World", origin=origin))
    world.adopt(*course.checkpoints(ids, palette, level))
    world.adopt(*[zone.add("CompleteFailScript") for zone in course.fall_zones(ids, level)])
    if plan_of(level).finish:
        world.adopt(course.finish(ids, palette, plan_of(level).finish).add("CompleteFailScript"))
    world.adopt(*hazards.live_hazards(ids, palette, level, origin))
    return minimap.mark_level(world, plan_of(level))


def build():
    palette = Palette(IdBlock(1, 99))
    player = robocar.build(IdBlock(100), palette)
    worlds = [_level(level, palette) for level in LEVELS]
    enemy_ids = IdBlock(2000, 2000)
    enemy_groups = [enemies.placed_group(enemy_ids, palette, level) for level in LEVELS]
    soldier_groups = [enemies.soldier_group(enemy_ids, palette, level, player.car)
                      for level in LEVELS]

    ids = IdBlock(4000)
    manager = SceneObject(ids, "SceneManager")
    gameplay = SceneObject(ids, "Gameplay")
    opening = intro.build(IdBlock(5000), gameplay, manager)
    shifting_ids = IdBlock(1100, 300)
    shifting = SceneObject(shifting_ids, "Transformation")
    no_room = transformation.no_room_cue(shifting_ids)
    controls = robot_controls.build(IdBlock(7000, 500), shifting, player)
    # The driving controls join the car's control group and the game buttons.
    driving = drive_controls.build(IdBlock(7500, 500), [player.car])
    controls = controls._replace(car=[*controls.car, driving], buttons=[*controls.buttons, driving])
    settings_ids = IdBlock(settings.ID_BLOCK, 100)
    settings_panel = settings.panel(settings_ids)
    screen = mission.build(IdBlock(6000), gameplay, manager, player, opening.objective_dialog,
                           controls,
                           pause_extras=[settings.open_button(settings_ids, settings_panel,
                                                             settings.PAUSE_OPEN)])
    transformation.wire(shifting, player, screen.car_controls, screen.robo_controls, no_room)
    last_screen = ending.build(IdBlock(9500, 50))
    gameplay.component("GameplayScript")["allMissionsComplete"] = ref(last_screen)
    player.cameras.adopt(*opening.cameras)
    robocar.arm(player, screen.car_health, screen.robo_health)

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
        RocketBtn=screen.rocket_button.id,
        MaterialCar=[ref(player.car_skin)],
        MaterialRobo=[ref(player.robo_skin)],
        **{f"TextureCar{n}": [skin] for n, skin in enumerate(values.CAR_SKINS, start=1)},
        **{f"TextureRobo{n}": [skin] for n, skin in enumerate(values.ROBO_SKINS, start=1)},
    )
    return scene([
        physics.settings(ids),
        palette.root,
        manager,
        shifting,
        # Before the levels' own course triggers: giving up the revive finds it first.
        screen.revive,
        opening.fly_over,
        player.root,
        panel(ids, "World", *worlds),
        panel(ids, "Enemies", *enemy_groups),
        panel(ids, "Soldiers", *soldier_groups),
        *opening.objects,
        gameplay,
        thumbs.lay_out(keys.add_shortcuts(panel(ids, "Canvas", *screen.ui, *opening.ui,
                                                settings_panel, no_room, last_screen)),
                       screen.car_controls, screen.robo_controls),
        panel(ids, "Audio", *opening.sounds, *screen.sounds),
    ])
