"""What moves and bites in a mission level: path traffic, truck spawners and their trucks,
ball launchers and their balls, and the mines of an explosive range."""

import math

from . import camera_shake, effects, values
from .builder import SceneObject, set_active
from .physics import body, box_collider, standing_box, trigger_volume
from .shapes import solid
from .widgets import sound_at
from .vehicles import body_height, wheels
from .world import plan_of

TRAFFIC = values.LAYER_TRAFFIC
TRUCK = "Truck"
BALL = "Ball"


def _spinning_wheels(ids, palette, size, speed):
    """The four wheels, first children of a traffic vehicle, turning at its road speed."""
    turning = math.degrees(speed / (values.WHEEL_SIZE[1] / 2))
    found = wheels(ids, palette, size, layer=TRAFFIC)
    for wheel in found:
        wheel.add("ContinuousSpinner", axis=[1, 0, 0], degreesPerSecond=round(turning, 2))
    return found


def _vehicle_look(ids, palette, size, paint):
    return solid(ids, "Body", "cube", palette[paint], position=(0, body_height(size), 0),
                 size=size, layer=TRAFFIC)


def _traffic_body(obj, size):
    """A box from the road to the body's roof."""
    width, height, length = size
    return standing_box(obj, (width, values.WHEEL_SIZE[1] / 2 + height, length))


def _loop_points(loop, origin):
    """Both lanes of the loop's road, with a point halfway along each, in world units."""
    ox, _, oz = origin
    lane = values.TRAFFIC_LANE_OFFSET
    middle = (loop.z_from + loop.z_to) / 2
    right = [(loop.x + lane, z) for z in (loop.z_from, middle, loop.z_to)]
    left = [(loop.x - lane, z) for z in (loop.z_to, middle, loop.z_from)]
    return [[ox + x, 0, oz + z] for x, z in right + left]


def _traffic_vehicle(ids, palette, name, points, paint):
    size = values.TRAFFIC_BODY
    vehicle = SceneObject(ids, name, tag=values.TAG_TRAFFIC, layer=TRAFFIC)
    vehicle.adopt(*_spinning_wheels(ids, palette, size, values.TRAFFIC_SPEED),
                  _vehicle_look(ids, palette, size, paint))
    body(vehicle, 1, kinematic=True)
    _traffic_body(vehicle, size)
    volume = values.TRAFFIC_VOLUME_SIZE
    box_collider(vehicle, volume, (0, volume[1] / 2, size[2] / 2 + volume[2] / 2), trigger=True)
    vehicle.add("SplinePathFollower", points=points, speed=values.TRAFFIC_SPEED, loop=True)
    return vehicle.add("TrafficHandlerScript", pieces=effects.TRAFFIC_DEBRIS)


def traffic(ids, palette, level, origin):
    """Each loop's vehicles, spread round it by starting each at a different point."""
    vehicles = []
    for loop in plan_of(level).traffic:
        points = _loop_points(loop, origin)
        for k in range(loop.vehicles):
            start = k * len(points) // loop.vehicles
            paint = values.TRAFFIC_PAINTS[len(vehicles) % len(values.TRAFFIC_PAINTS)]
            vehicles.append(_traffic_vehicle(ids, palette, f"Traffic{len(vehicles) + 1}",
                                             points[start:] + points[:start], paint))
    return vehicles


def truck(ids, palette):
    """Drives straight on from where it is placed, at a truck's pace, until it is removed."""
    size = values.TRUCK_BODY
    obj = SceneObject(ids, TRUCK, tag=values.TAG_TRAFFIC, layer=TRAFFIC)
    obj.adopt(*_spinning_wheels(ids, palette, size, values.TRUCK_SPEED),
              _vehicle_look(ids, palette, size, "hazard"))
    body(obj, values.TRUCK_MASS)
    _traffic_body(obj, size)
    obj.add("CarController", engineOn=True, maxSpeed=values.TRUCK_SPEED,
            acceleration=values.TRUCK_ACCELERATION, throttle=1)
    return obj.add("TrafficHandlerScript", pieces=effects.TRAFFIC_DEBRIS)


def ball(ids, palette):
    diameter = 2 * values.BALL_RADIUS
    obj = solid(ids, BALL, "sphere", palette["iron"], size=(diameter,) * 3)
    body(obj, values.BALL_MASS)
    return obj.add("SphereCollider", radius=0.5)


def _truck_spawner(ids, name, spawner):
    obj = SceneObject(ids, name, position=(spawner.x, 0, spawner.z), euler=(0, spawner.yaw, 0))
    return obj.add("VelocityScript", WaitTime=values.TRUCK_LIFE_SECONDS, Truck=TRUCK)


def _ball_launcher(ids, palette, name, launcher):
    """A cannon in the canyon wall; each ball goes when the next is thrown, unless the
    launcher keeps its balls."""
    obj = SceneObject(ids, name, position=(launcher.x, launcher.height, launcher.z),
                      euler=(0, launcher.yaw, 0))
    force = values.BALL_SPEED * values.BALL_MASS / values.PHYSICS_STEP
    kind = "insataniateBallScript1" if launcher.keeps else "insataniateBallScript"
    obj.add(kind, Force=round(force), WaitTime=launcher.wait, BALL=BALL)
    return obj.adopt(solid(ids, "Barrel", "cylinder", palette["iron"], euler=(90, 0, 0),
                           size=values.BALL_LAUNCHER_BARREL_SIZE))


def _mine(ids, palette, name, spot, *, blasts):
    """Goes off once, the first time a player's body drives over it; a blasting mine is a full
    explosion, which kills the player's body it catches."""
    volume = values.MINE_VOLUME_SIZE
    mine = trigger_volume(ids, name, (spot.x, spot.base + volume[1] / 2, spot.z), volume)
    marker = solid(ids, "Marker", "cylinder", palette["hazard"], position=(0, -volume[1] / 2, 0),
                   size=values.MINE_SIZE)
    charge = SceneObject(ids, "Charge", tag=values.TAG_EFFECT, layer=values.LAYER_EFFECTS, active=False,
                         position=(0, -volume[1] / 2, 0))
    multiplier = values.BLASTING_MINE_MULTIPLIER if blasts else values.MINE_MULTIPLIER
    charge.add("ExplosionEffect", multiplier=multiplier)
    charge.add("ExplosionPhysicsForce", explosionForce=values.MINE_FORCE, Missile=not blasts)
    camera_shake.near_player(charge)
    charge.add("ParticleEffect", duration=values.EXPLOSION_SECONDS,
               color=list(values.COLOURS["fire"]))
    sound_at(charge, "explosion", play_on_enable=True)
    mine.add("TriggerEvent", tag=values.TAG_PLAYER,
             bindings=[set_active(marker, False), set_active(charge, True)])
    return mine.adopt(marker, charge)


def live_hazards(ids, palette, level, origin):
    plan = plan_of(level)
    return [
        *traffic(ids, palette, level, origin),
        *[_truck_spawner(ids, f"TruckSpawner{k}", s) for k, s in enumerate(plan.trucks, 1)],
        *[_ball_launcher(ids, palette, f"BallLauncher{k}", launcher)
          for k, launcher in enumerate(plan.ball_launchers, 1)],
        *[_mine(ids, palette, f"Mine{k}", spot, blasts=level in values.BLASTING_MINE_LEVELS)
          for k, spot in enumerate(plan.mines, 1)],
    ]


TEMPLATES = (truck, ball)
