"""The player's robot-car: the vehicle "Car", the robot "Robo" and the cameras that go with
them. Both bodies are under physics on the player layer and carry their guns; the robot also
carries its rocket launcher."""

from collections import namedtuple

from . import camera_shake, effects, robot, transformation, values
from .builder import IdBlock, SceneObject, ids_of, ref
from .physics import body, standing_box
from .shapes import camera, solid
from .vehicles import body_height, wheels
from .weapons import launcher, shot_kind
from .widgets import sound_at

PLAYER_LAYER = values.LAYER_PLAYER
Robocar = namedtuple("Robocar", "root car robo car_skin robo_skin cameras main_camera car_gun "
                                "robo_gun robo_rocket robo_anim car_anim grenade_hand "
                                "jump_effect")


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


def _gun(ids, name, kind, position, sound, *, rocket=False):
    """A launcher that keeps the body's own aim and fires from where it sits."""
    gun = SceneObject(ids, name, layer=PLAYER_LAYER, position=position)
    return launcher(gun, [shot_kind(kind)], rocket=rocket, sound=sound)


def _common_parts(ids, aim_point):
    """The aim point (first child), the point missiles fall back to, the hit sparks."""
    look_ahead = (0, aim_point[1], values.LOOK_AHEAD_DISTANCE)
    sparks = SceneObject(ids, "HitSparks", tag=values.TAG_EFFECT, layer=PLAYER_LAYER, active=False,
                         position=aim_point)
    sparks.add("ParticleEffect", duration=values.IMPACT_SECONDS,
               color=list(values.COLOURS["spark"]))
    sound_at(sparks, "spark_tick", play_on_enable=True)
    return (SceneObject(ids, "AimPoint", layer=PLAYER_LAYER, position=aim_point),
            SceneObject(ids, "LookAhead", tag=values.TAG_LOOK_AT, layer=PLAYER_LAYER, position=look_ahead),
            sparks)


def _physical(obj, mass, size):
    body(obj, mass, drag=values.PLAYER_DRAG)
    return standing_box(obj, size)


def _wheel_traces(car, palette, squeal):
    """Dust behind the wheels, and skid marks with the tyres' squeal."""
    car.add("WheelDust", **values.WHEEL_DUST)
    car.add("SkidMarks", material=ref(palette["skid"]), squeal=ref(squeal), **values.SKID_MARKS)


def _car(ids, palette, skin):
    """First child the aim point, then the four wheels; children 5 and 6 are the intact and the
    wrecked looks."""
    car = SceneObject(ids, "Car", tag=values.TAG_PLAYER, layer=PLAYER_LAYER)
    aim, look_ahead, sparks = _common_parts(ids, values.ROBOCAR_AIM_POINT)
    gun = _gun(ids, "Gun", values.CAR_GUN, values.CAR_MUZZLE, "car_gun")
    car_wheels = wheels(ids, palette, values.ROBOCAR_BODY, layer=PLAYER_LAYER)
    car.adopt(
        aim,
        *car_wheels,
        _car_body(ids, "IntactLook", skin, palette["light_bar"]),
        _car_body(ids, "WreckedLook", palette["charred"], None, active=False),
        gun, look_ahead, sparks, tyres := SceneObject(ids, "Tyres", layer=PLAYER_LAYER),
    )
    width, height, length = values.ROBOCAR_BODY
    car.add("VehicleBody", wheels=ids_of(car_wheels), wheelRadius=values.WHEEL_SIZE[1] / 2,
            wheelbase=2 * length * values.WHEELBASE_FRACTION, **values.ROBOCAR_DRIVE)
    car.add("VehicleStandardInput", target=ref(car), resetVehicleKey=values.RESET_VEHICLE_KEY)
    sound_at(car, "engine", play_on_enable=True, loop=True)
    _wheel_traces(car, palette, sound_at(tyres, "tyre_squeal", loop=True))
    car.add("EngineSound", **values.ENGINE_PITCH)
    _physical(car, values.CAR_MASS, (width, body_height(values.ROBOCAR_BODY) + height / 2, length))
    return car, gun


def _robo_height():
    """From the robot's feet to the top of its head."""
    return max(centre[1] + size[1] / 2 for _, _, centre, size in values.ROBO_PARTS)


def _robo_model(ids, palette, skin):
    """The robot's looks under one object, which the jumps lift; limbs hang from joints, and
    each part's trim moves with it."""
    model = SceneObject(ids, robot.MODEL, layer=PLAYER_LAYER)
    holders = {}
    for name, paint, centre, size in values.ROBO_PARTS:
        material = skin if paint == "skin" else palette[paint]
        if name not in values.ROBO_LIMBS:
            model.adopt(solid(ids, name, "cube", material, position=centre, size=size,
                              layer=PLAYER_LAYER))
            holders[name] = (model, (0, 0, 0))
            continue
        x, y, z = centre
        joint_at = (x, y + size[1] / 2, z)
        joint = SceneObject(ids, name, layer=PLAYER_LAYER, position=joint_at)
        model.adopt(joint.adopt(solid(ids, "Look", "cube", material,
                                      position=(0, -size[1] / 2, 0), size=size,
                                      layer=PLAYER_LAYER)))
        holders[name] = (joint, joint_at)
    for part, name, mesh, paint, centre, size in values.ROBO_TRIM:
        holder, origin = holders[part]
        local = tuple(c - o for c, o in zip(centre, origin))
        holder.adopt(solid(ids, name, mesh, palette[paint], position=local, size=size,
                           layer=PLAYER_LAYER))
    return model


def _robo(ids, palette, skin):
    robo = SceneObject(ids, "Robo", tag=values.TAG_PLAYER, layer=PLAYER_LAYER, active=False)
    aim, look_ahead, sparks = _common_parts(ids, values.ROBO_AIM_POINT)
    gun = _gun(ids, "Gun", values.ROBO_GUN, values.ROBO_MUZZLE, "robo_gun")
    rocket = _gun(ids, "RocketLauncher", values.ROBO_ROCKET, values.ROBO_ROCKET_MUZZLE,
                  "rocket", rocket=True)
    hand = robot.hand(ids)
    effect = robot.jump_effect(ids)
    robo.adopt(aim, _robo_model(ids, palette, skin), gun, rocket, look_ahead, sparks, hand,
               effect, *robot.eye(ids, palette))
    body(robo, values.ROBO_MASS, drag=values.PLAYER_DRAG)
    robot.walking_body(robo, _robo_height())
    robot.animate(robo)
    return robo, gun, rocket, hand, effect


def arm(player, car_bar, robo_bar):
    """Weapon health for both bodies, each shown on its own bar; hits light up the sparks."""
    for obj, bar in ((player.car, car_bar), (player.robo, robo_bar)):
        sparks = next(child for child in obj.children if child.name == "HitSparks")
        obj.add("TargetScriptPlayer", Blood=sparks.id, healthBar=ref(bar),
                pieces=effects.PLAYER_WRECK)


def build(ids, palette):
    car_skin = palette.skin("CarSkin", "police_white", values.CAR_SKINS[0])
    robo_skin = palette.skin("RoboSkin", "police_white", values.ROBO_SKINS[0])
    car, car_gun = _car(ids, palette, car_skin)
    robo, robo_gun, robo_rocket, hand, jump_effect = _robo(ids, palette, robo_skin)
    main_camera = camera(ids, "MainCamera", values.MAIN_CAMERA_VIEW, main=True)
    transformation.camera_rig(main_camera, car, robo)
    camera_shake.add(main_camera)
    # Cameras ride with the robot-car, so each level's spawn frames them.
    cameras = SceneObject(ids, "Cameras").adopt(main_camera)
    robo_anim, car_anim = transformation.models(IdBlock(1400, 600), palette, robo_skin)
    root = SceneObject(ids, "Robocar").adopt(car, robo, robo_anim, car_anim, cameras)
    return Robocar(root, car, robo, car_skin, robo_skin, cameras, main_camera, car_gun, robo_gun,
                   robo_rocket, robo_anim, car_anim, hand, jump_effect)
