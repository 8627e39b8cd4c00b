"""The free-drive variant of the gameplay scene: the garage vehicle chosen for play drives
one level at a time, with the pause and end dialogs of the free-drive handler."""

from . import values
from .builder import IdBlock, SceneObject, call, ids_of, ref, scene
from .shapes import Palette, camera, solid
from .vehicles import garage_vehicle
from .widgets import button, dialog, panel
from .world import level_world

HANDLER = "GameplayHandlerScript"
LEVELS = range(1, values.LEVEL_COUNT + 1)
VEHICLES = range(1, values.VEHICLE_COUNT + 1)
KMH_PER_METRE_PER_SECOND = 3.6


def _vehicle(ids, palette, number):
    vehicle = garage_vehicle(ids, number, palette, f"Vehicle{number}", active=False,
                             position=values.FREE_DRIVE_START)
    top_speed = values.BASE_SPEEDS_KMH[number - 1] / KMH_PER_METRE_PER_SECOND
    return vehicle.add("CarController", engineOn=True, maxSpeed=round(top_speed, 2))


def _level(ids, palette, level):
    """The level's world with hurdles along the road and the finish gate at its end."""
    world = level_world(ids, palette, level, f"Level{level}", active=False)
    start_z = values.FREE_DRIVE_START[2]
    width, height, depth = values.HURDLE_SIZE
    for k in range(values.FREE_DRIVE_HURDLES[level - 1]):
        side = -1 if k % 2 == 0 else 1
        z = start_z + values.HURDLE_FIRST_DISTANCE + k * values.HURDLE_SPACING
        world.adopt(solid(ids, f"Hurdle{k + 1}", "cube", palette["hazard"], tag="Hurdls",
                          position=(side * values.HURDLE_SIDE_OFFSET, height / 2, z),
                          size=values.HURDLE_SIZE))
    gate_height = values.FINISH_GATE_SIZE[1]
    world.adopt(solid(ids, "FinishGate", "cube", palette["finish"],
                      position=(0, gate_height / 2, start_z + values.FINISH_DISTANCE),
                      size=values.FINISH_GATE_SIZE))
    return world


def build():
    palette = Palette(IdBlock(1, 99))
    vehicles = [_vehicle(IdBlock(100 * n, 100), palette, n) for n in VEHICLES]
    level_ids = IdBlock(2000)
    levels = [_level(level_ids, palette, level) for level in LEVELS]

    ids = IdBlock(3000)
    follow = camera(ids, "MainCamera", values.MAIN_CAMERA_VIEW, main=True)
    follow.add("VehicleFollowCamera", distance=values.FOLLOW_CAMERA_DISTANCE,
               height=values.FOLLOW_CAMERA_HEIGHT)
    handler = SceneObject(ids, "GameplayHandler")

    def handler_button(name, caption, operation):
        return button(ids, name, caption, call(handler, HANDLER, operation))

    def leave_buttons():
        return (handler_button("RestartButton", "Restart", "RestartBtnClicked"),
                handler_button("HomeButton", "Home", "HomeBtnClicked"))

    complete = dialog(ids, "CompleteDialog", "Level complete!",
                      handler_button("NextButton", "Next", "NextBtnClicked"), *leave_buttons())
    fail = dialog(ids, "FailDialog", "Level failed!", *leave_buttons())
    pause = dialog(ids, "PauseDialog", "Paused",
                   handler_button("ResumeButton", "Resume", "ResumeBtnClicked"), *leave_buttons())
    handler.add(HANDLER, CompleteDialog=complete.id, failDia=fail.id, PauseDialog=pause.id,
                Vehicles=ids_of(vehicles), cam=ref(follow), Levels=ids_of(levels))
    canvas = panel(ids, "Canvas", handler_button("PauseButton", "Pause", "PauseBtnClicked"),
                   complete, fail, pause)
    return scene([palette.root, handler, panel(ids, "Vehicles", *vehicles),
                  panel(ids, "Levels", *levels), follow, canvas])
