"""The camera's shake. Explosions near a player body fire "CameraShakeTrigger" on the camera
rig's controller: from either of its distances it plays a short bob of both follow cameras'
heights, then holds the distance it had until "Far" changes."""

from . import values
from .builder import ref

TRIGGER = "CameraShakeTrigger"
CAMERAS = (("VehicleCameraController", values.FOLLOW_CAMERA_HEIGHT),
           ("ThirdPersonCamera", values.ROBO_CAMERA_HEIGHT))


def _curve(cls, field, keys):
    return {"class": cls, "field": field,
            "keys": [{"time": time, "value": value} for time, value in keys]}


def _clip(name, distances, *, shaking):
    span = values.CAMERA_SHAKE_SECONDS if shaking else values.CAMERA_HOLD_SECONDS
    curves = []
    for (cls, height), distance in zip(CAMERAS, distances):
        curves.append(_curve(cls, "distance", [(0, distance), (span, distance)]))
        bob = values.CAMERA_SHAKE_BOB if shaking else ((0, 0), (1, 0))
        curves.append(_curve(cls, "height", [(span * t, height + dy) for t, dy in bob]))
    return {"name": name, "length": span, "loop": False, "curves": curves}


def _side(state, shaking, held, far):
    """A shake from STATE (or its held twin) and the way on from it when "Far" flips."""
    other = "Near" if far else "Far"
    return [{"from": state, "to": shaking, "trigger": TRIGGER},
            {"from": held, "to": shaking, "trigger": TRIGGER},
            {"from": shaking, "to": other, "bool": "Far", "value": not far},
            {"from": held, "to": other, "bool": "Far", "value": not far},
            {"from": shaking, "to": held, "atEnd": True}]


def add(main_camera):
    """Gives the camera rig on MAIN_CAMERA its shake and the CameraShake that fires it."""
    near = (values.CAR_CAMERA_NEAR, values.ROBO_CAMERA_NEAR)
    far = (values.CAR_CAMERA_FAR, values.ROBO_CAMERA_FAR)
    animator = main_camera.component("Animator")
    animator["clips"] += [_clip("ShakeNear", near, shaking=True),
                          _clip("NearHeld", near, shaking=False),
                          _clip("ShakeFar", far, shaking=True),
                          _clip("FarHeld", far, shaking=False)]
    animator["transitions"] += (_side("Near", "ShakeNear", "NearHeld", False)
                                + _side("Far", "ShakeFar", "FarHeld", True))
    return main_camera.add("CameraShake", CamerShakeAnimator=ref(main_camera))


def near_player(obj):
    """Makes the explosion OBJ shake the camera when it goes off near a player body."""
    return obj.add("ExplosionCameraShake", radius=values.CAMERA_SHAKE_RADIUS)
