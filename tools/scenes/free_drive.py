"""The free-drive variant of the gameplay scene: the garage vehicle chosen for play drives
one level at a time, with the pause and end dialogs of the free-drive handler (the end
dialogs with "Watch replay").

The cars carry their collision health; with no mission controller in this scene, the health
reports a failure to the free-drive handler. A level is won at its finish gate and lost in
a fall zone or when the health runs out. The cars take the missions' driving controls; a
searchlight by the start keeps turned to the car in play."""

from . import course, drive_controls, keys, layout, physics, replays, thumbs, values
from .builder import IdBlock, SceneObject, call, ids_of, ref, scene, set_active
from .shapes import Palette, camera, solid
from .vehicles import body_height, garage_vehicle
from .layout import TOP_LEFT, box, button_row
from .hud import HEALTH_BAR, PAUSE
from .widgets import button, dialog, label, panel, picture
from .world import hurdles, level_world, plan_of

HANDLER = "GameplayHandlerScript"
LEVELS = range(1, values.LEVEL_COUNT + 1)
VEHICLES = range(1, values.VEHICLE_COUNT + 1)
KMH_PER_METRE_PER_SECOND = 3.6


def _vehicle(ids, palette, number, health):
    """Garage vehicle NUMBER under physics, driven by its car controller."""
    bar, score, hit = health
    vehicle = garage_vehicle(ids, number, palette, f"Vehicle{number}", active=False,
                             position=values.FREE_DRIVE_START, tag=values.TAG_PLAYER,
                             layer=values.LAYER_PLAYER)
    size = values.VEHICLE_BODIES[number - 1]
    width, height, length = size
    top_speed = values.BASE_SPEEDS_KMH[number - 1] / KMH_PER_METRE_PER_SECOND
    vehicle.add("CarController", engineOn=True, maxSpeed=round(top_speed, 2))
    vehicle.add("VehicleStandardInput", target=ref(vehicle),
                resetVehicleKey=values.RESET_VEHICLE_KEY)
    physics.body(vehicle, values.FREE_DRIVE_CAR_MASS, drag=values.FREE_DRIVE_DRAG)
    physics.standing_box(vehicle, (width, body_height(size) + height / 2, length))
    return vehicle.add("HealthScriptHandler", HealthBar=ref(bar), valueText=ref(score),
                       TextCount=hit.id)


def _level(ids, palette, level, handler, controls):
    """The level's world with the free drive's hurdles, the finish and the fall zones. Either
    ends the drive: the driving CONTROLS go, so nothing (not auto-accelerate either) drives on
    behind the dialog."""
    world = level_world(ids, palette, level, f"Level{level}", active=False)
    plan = plan_of(level)
    world.adopt(*hurdles(ids, palette, values.FREE_DRIVE_HURDLES[level - 1],
                         first=len(plan.hurdles) + 1))
    finish = course.finish(ids, palette, plan.drive_end)
    finish.add("TriggerEvent", tag=values.TAG_PLAYER,
               bindings=[call(handler, HANDLER, "completeAd"), set_active(controls, False)])
    zones = course.fall_zones(ids, level)
    for zone in zones:
        zone.add("TriggerEvent", tag=values.TAG_PLAYER,
                 bindings=[call(handler, HANDLER, "failAd"), set_active(controls, False)])
    return world.adopt(finish, *zones)


def _searchlight(ids, palette, handler):
    """A lamp on a mast beside the start that follows the player's car."""
    x, y, z = values.FREE_DRIVE_SEARCHLIGHT
    mast = solid(ids, "Mast", "cube", palette["charred"], position=(x, y / 2, z), size=(0.4, y, 0.4))
    light = SceneObject(ids, "Searchlight", position=(x, y, z))
    light.add("LookAtScript", handler=ref(handler))
    light.adopt(solid(ids, "Lamp", "cube", palette["light_bar"], position=(0, 0, 0.5),
                      size=(0.7, 0.7, 1.2)))
    return panel(ids, "Searchlights", mast, light)


def build():
    palette = Palette(IdBlock(1, 99))
    ids = IdBlock(3000)
    health = (picture(ids, "HealthBar", "health_bar", rect=HEALTH_BAR),
              label(ids, "ScoreText", "1000", rect=box(TOP_LEFT, 30, 66, 200, 40), align="left"),
              label(ids, "HitText", "-100", active=False, rect=box(TOP_LEFT, 240, 66, 160, 40),
                    align="left"))
    vehicles = [_vehicle(IdBlock(100 * n, 100), palette, n, health) for n in VEHICLES]
    handler = SceneObject(ids, "GameplayHandler")
    driving = drive_controls.build(IdBlock(4000, 200), vehicles, speed_readout=False)
    level_ids = IdBlock(10000, 10000)
    levels = [_level(level_ids, palette, level, handler, driving) for level in LEVELS]

    follow = camera(ids, "MainCamera", values.MAIN_CAMERA_VIEW, main=True)
    follow.add("VehicleFollowCamera", distance=values.FOLLOW_CAMERA_DISTANCE,
               height=values.FOLLOW_CAMERA_HEIGHT)

    def handler_button(name, caption, operation, rect, **options):
        return button(ids, name, caption, call(handler, HANDLER, operation), rect=rect, **options)

    def leave_buttons(restart, home):
        return (handler_button("RestartButton", "Restart", "RestartBtnClicked", restart),
                handler_button("HomeButton", "Home", "HomeBtnClicked", home))

    next_place, restart, home = button_row(3)
    watch_complete, watch_fail = replays.watch_buttons()
    complete = dialog(ids, "CompleteDialog", "Level complete!", watch_complete,
                      handler_button("NextButton", "Next", "NextBtnClicked", next_place),
                      *leave_buttons(restart, home))
    fail = dialog(ids, "FailDialog", "Level failed!", watch_fail, *leave_buttons(*button_row(2)))
    resume, restart, home = button_row(3)
    pause = dialog(ids, "PauseDialog", "Paused",
                   handler_button("ResumeButton", "Resume", "ResumeBtnClicked", resume),
                   *leave_buttons(restart, home))
    handler.add(HANDLER, CompleteDialog=complete.id, failDia=fail.id, PauseDialog=pause.id,
                Vehicles=ids_of(vehicles), cam=ref(follow), Levels=ids_of(levels))
    canvas = panel(ids, "Canvas", handler_button("PauseButton", "Pause", "PauseBtnClicked", PAUSE,
                                                 text_size=layout.SMALL_TEXT),
                   *health, driving, complete, fail, pause)
    # The package's manager starts on the chosen car before the handler looks for it.
    manager = SceneObject(ids, "VehicleManager").add("VehicleManager", vehicles=ids_of(vehicles))
    return scene([physics.settings(ids), palette.root, manager, handler,
                  panel(ids, "Vehicles", *vehicles), panel(ids, "Levels", *levels),
                  _searchlight(ids, palette, handler), follow,
                  thumbs.lay_out(keys.add_shortcuts(canvas), driving)])
