"""The transformation between the car and the robot: the two models whose clips fold the car's
parts into the robot and back, the controller that holds every reference of the handover, and
the camera rig, which pulls back while a transformation plays."""

from . import layout, values
from .builder import SceneObject, call
from .shapes import solid
from .vehicles import WHEEL_NAMES, wheel_positions
from .widgets import label

PLAYER_LAYER = values.LAYER_PLAYER
CONTROLLER = "TransformationControllerScript"
HANDLER = "AnimControllerScript"
# Fractions of the clip: crouch, half-way twist, folded.
CROUCH, MIDDLE, FOLDED = 0.2, 0.55, 0.9


def _poses():
    """Each part's (centre, size) as the robot, as the car, and its half-way turn."""
    robot = {name: (centre, size) for name, _, centre, size in values.ROBO_PARTS}
    car = dict(values.CAR_FOLD)
    twist = dict(values.FOLD_TWIST)
    car_wheels = wheel_positions(values.ROBOCAR_BODY)
    tucked = tuple(side * 0.8 for side in values.WHEEL_SIZE)
    for name, in_robot, in_car in zip(WHEEL_NAMES, values.ROBO_WHEELS, car_wheels):
        robot[name] = (in_robot, tucked)
        car[name] = (in_car, values.WHEEL_SIZE)
        twist[name] = (0, 90, 0)
    return robot, car, twist


def _mix(a, b, t):
    return [x + (y - x) * t for x, y in zip(a, b)]


def _track(name, start, end, twist):
    """A part's keys from START to END: a crouch, a twisting fold, then settled."""
    (a, size_a), (b, size_b) = start, end
    length = values.TRANSFORM_SECONDS
    crouched = (a[0], a[1] * 0.85, a[2])
    keys = [
        {"time": 0, "position": list(a), "euler": [0, 0, 0], "scale": list(size_a)},
        {"time": round(length * CROUCH, 4), "position": list(crouched), "euler": [0, 0, 0],
         "scale": list(size_a)},
        {"time": round(length * MIDDLE, 4), "position": _mix(crouched, b, 0.5),
         "euler": list(twist), "scale": _mix(size_a, size_b, 0.5)},
        {"time": round(length * FOLDED, 4), "position": list(b), "euler": [0, 0, 0],
         "scale": list(size_b)},
    ]
    return {"path": name, "keys": keys}


def _model(ids, palette, skin, name, start, end, event):
    """A model standing in for the bodies while it folds from START to END; its clip rolls it
    forward and ends by calling EVENT of its own handler."""
    model = SceneObject(ids, name, layer=PLAYER_LAYER, active=False)
    _, _, twist = _poses()
    paints = {part: paint for part, paint, _, _ in values.ROBO_PARTS}
    for part, (centre, size) in start.items():
        paint = paints.get(part, "tyre")
        material = skin if paint == "skin" else palette[paint]
        mesh = "wheel" if part in WHEEL_NAMES else "cube"
        model.adopt(solid(ids, part, mesh, material, position=centre, size=size,
                          layer=PLAYER_LAYER))
    length = values.TRANSFORM_SECONDS
    clip = {
        "name": name, "length": length, "loop": False,
        "children": [_track(part, start[part], end[part], twist[part]) for part in start],
        "root": {"keys": [{"time": 0, "position": [0, 0, 0]},
                          {"time": length, "position": [0, 0, values.TRANSFORM_ROLL]}]},
        "events": [{"time": length, "call": call(model, HANDLER, event)}],
    }
    model.add("Animator", clips=[clip], defaultClip=name, applyRootMotion=True)
    return model.add(HANDLER)


def models(ids, palette, robo_skin):
    """RoboAnim folds the robot into the car, CarAnim the car into the robot."""
    robot, car, _ = _poses()
    return (_model(ids, palette, robo_skin, "RoboAnim", robot, car, "roboToVehicleEvent"),
            _model(ids, palette, robo_skin, "CarAnim", car, robot, "vehicleToRoboEvent"))


def _pull(name, near, far):
    """A clip that eases both follow cameras from one distance to the other and holds."""
    span = values.CAMERA_PULL_SECONDS
    curves = [{"class": cls, "field": "distance",
               "keys": [{"time": 0, "value": a}, {"time": span, "value": b}]}
              for cls, a, b in (("VehicleCameraController", near[0], far[0]),
                                ("ThirdPersonCamera", near[1], far[1]))]
    return {"name": name, "length": span, "loop": False, "curves": curves}


def camera_rig(main_camera, car, robo):
    """The main camera serves both forms: the vehicle camera follows the car, the third-person
    camera the robot, one enabled at a time; "Far" pulls both back."""
    near = (values.CAR_CAMERA_NEAR, values.ROBO_CAMERA_NEAR)
    far = (values.CAR_CAMERA_FAR, values.ROBO_CAMERA_FAR)
    main_camera.add("VehicleCameraController", target=car.id, distance=near[0],
                    height=values.FOLLOW_CAMERA_HEIGHT, enabled=False)
    main_camera.add("ThirdPersonCamera", target=robo.id, distance=near[1],
                    shoulder=values.ROBO_CAMERA_SHOULDER, height=values.ROBO_CAMERA_HEIGHT,
                    lookHeight=values.ROBO_CAMERA_LOOK_HEIGHT, enabled=False)
    main_camera.add("Animator", clips=[_pull("Near", far, near), _pull("Far", near, far)],
                    defaultClip="Near",
                    transitions=[{"from": "Near", "to": "Far", "bool": "Far", "value": True},
                                 {"from": "Far", "to": "Near", "bool": "Far", "value": False}])
    return main_camera


def no_room_cue(ids):
    """The line shown while a transformation waits for room beside the body."""
    return label(ids, "NoRoomCue", "No room to transform here",
                 active=False, rect=layout.box(layout.TOP, 0, 150, 900, 50))


def wire(obj, player, car_controls, robo_controls, cue):
    """Makes OBJ the transformation controller of PLAYER's bodies, models and camera; the
    transform buttons play its sound, and CUE shows while a change waits for room."""
    obj.add("AudioSource", clip="transform")
    return obj.add(CONTROLLER, Robo=player.robo.id, RoboAnim=player.robo_anim.id,
                   RoboCamera=player.main_camera.id, RoboControl=robo_controls.id,
                   Car=player.car.id, CarAnim=player.car_anim.id,
                   CarCamera=player.main_camera.id, CarControl=car_controls.id,
                   NoRoomCue=cue.id)
