"""The player's robot-car: the vehicle "Car", the robot "Robo" and the cameras that go with
them."""

from collections import namedtuple

from . import values
from .builder import SceneObject
from .shapes import camera, solid
from .vehicles import body_height, wheels

PLAYER_LAYER = 8
Robocar = namedtuple("Robocar", "root car robo car_skin robo_skin cameras main_camera")


def _car_body(ids, name, material, light_bar, *, active=True):
    body = values.ROBOCAR_BODY
    look = SceneObject(ids, name, layer=PLAYER_LAYER, active=active)
    look.adopt(solid(ids, "Body", "cube", material, position=(0, body_height(body), 0),
                     size=body, layer=PLAYER_LAYER))
    if light_bar is not None:
        top = body_height(body) + body[1] / 2 + values.LIGHT_BAR_SIZE[1] / 2
        look.adopt(solid(ids, "LightBar", "cube", light_bar, position=(0, top, 0),
                         size=values.LIGHT_BAR_SIZE, layer=PLAYER_LAYER))
    return look


def _car(ids, palette, skin):
    """First child the aim point, then the four wheels; children 5 and 6 are the intact and the
    wrecked looks."""
    car = SceneObject(ids, "Car", tag="Player", layer=PLAYER_LAYER)
    return car.adopt(
        SceneObject(ids, "AimPoint", layer=PLAYER_LAYER, position=values.ROBOCAR_AIM_POINT),
        *wheels(ids, palette, values.ROBOCAR_BODY, layer=PLAYER_LAYER),
        _car_body(ids, "IntactLook", skin, palette["light_bar"]),
        _car_body(ids, "WreckedLook", palette["charred"], None, active=False),
    )


def _robo(ids, palette, skin):
    robo = SceneObject(ids, "Robo", tag="Player", layer=PLAYER_LAYER, active=False)
    robo.adopt(SceneObject(ids, "AimPoint", layer=PLAYER_LAYER, position=values.ROBO_AIM_POINT))
    for name, paint, centre, size in values.ROBO_PARTS:
        material = skin if paint == "skin" else palette[paint]
        robo.adopt(solid(ids, name, "cube", material, position=centre, size=size,
                         layer=PLAYER_LAYER))
    return robo


def build(ids, palette):
    car_skin = palette.skin("CarSkin", "police_white", values.CAR_SKINS[0])
    robo_skin = palette.skin("RoboSkin", "police_white", values.ROBO_SKINS[0])
    car, robo = _car(ids, palette, car_skin), _robo(ids, palette, robo_skin)
    main_camera = camera(ids, "MainCamera", values.MAIN_CAMERA_VIEW, main=True)
    # Cameras ride with the robot-car, so each level's spawn frames them.
    cameras = SceneObject(ids, "Cameras").adopt(main_camera)
    root = SceneObject(ids, "Robocar").adopt(car, robo, cameras)
    return Robocar(root, car, robo, car_skin, robo_skin, cameras, main_camera)
