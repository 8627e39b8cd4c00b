"""The intro's fly-over of each level: waypoints for the camera, from the level's landmark
over its enemy groups, the farthest first, to the view behind the car at the spawn point."""

import math

from . import values
from .builder import SceneObject
from .world import level_origin, plan_of


def enemy_groups(plan):
    """The placed enemies in release order, cut into groups: a group goes on while its
    enemies stand within FLY_OVER_GROUP_REACH of its first."""
    groups = []
    for spot in plan.enemies:
        if groups and math.dist((spot.x, spot.z), (groups[-1][0].x, groups[-1][0].z)) <= \
                values.FLY_OVER_GROUP_REACH:
            groups[-1].append(spot)
        else:
            groups.append([spot])
    return groups


def _looking(at, target):
    """Euler angles (degrees) of a camera at AT that looks at TARGET."""
    dx, dy, dz = (t - a for a, t in zip(at, target))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = math.degrees(math.atan2(-dy, math.hypot(dx, dz)))
    return (round(pitch, 3), round(yaw, 3), 0)


def _clear_height(plan, x, z):
    """How high a camera at X, Z flies to stay clear of the level's blocks around it."""
    reach = values.FLY_OVER_CLEARANCE
    blocks = [*plan.blocks, *(plan.landmark.blocks if plan.landmark else ())]
    tops = [b.base + b.height for b in blocks
            if abs(x - b.x) < b.width / 2 + reach and abs(z - b.z) < b.depth / 2 + reach]
    return max(tops, default=0) + reach


def _view_of(plan, target, spawn, back, up):
    """A camera BACK from TARGET toward the spawn point and UP above it, or higher where a
    block stands near, looking at it."""
    dx, dz = spawn[0] - target[0], spawn[2] - target[2]
    length = math.hypot(dx, dz) or 1.0
    x, z = target[0] + dx / length * back, target[2] + dz / length * back
    at = (x, max(target[1] + up, _clear_height(plan, x, z)), z)
    return tuple(round(v, 3) for v in at), _looking(at, target)


def _behind_the_car(level):
    """Where the follow camera starts: behind and above the car at the spawn point."""
    x, z, yaw = values.SPAWN_POINTS[level - 1]
    (ox, oy, oz), (pitch, turn, roll) = values.MAIN_CAMERA_VIEW
    a = math.radians(yaw)
    at = (x + ox * math.cos(a) + oz * math.sin(a), oy, z - ox * math.sin(a) + oz * math.cos(a))
    return tuple(round(v, 3) for v in at), (pitch, yaw + turn, roll)


def waypoints(level):
    """The camera's poses, local to the level: position and euler angles."""
    plan = plan_of(level)
    x, z, _ = values.SPAWN_POINTS[level - 1]
    spawn = (x, 0, z)
    views = []
    if plan.landmark:
        top = max(b.base + b.height for b in plan.landmark.blocks)
        landmark = (plan.landmark.x, top * values.FLY_OVER_LANDMARK_HEIGHT, plan.landmark.z)
        views.append(_view_of(plan, landmark, spawn, values.FLY_OVER_LANDMARK_BACK,
                              values.FLY_OVER_UP))
    centres = [tuple(sum(c) / len(group) for c in zip(*[(s.x, s.base, s.z) for s in group]))
               for group in enemy_groups(plan)]
    centres.sort(key=lambda c: -math.dist((c[0], c[2]), (x, z)))
    views += [_view_of(plan, c, spawn, values.FLY_OVER_BACK, values.FLY_OVER_UP)
              for c in centres]
    return views + [_behind_the_car(level)]


def paths(ids):
    """One path per level, its children the waypoints in world space."""
    found = []
    for level in range(1, values.LEVEL_COUNT + 1):
        ox, oy, oz = level_origin(level)
        path = SceneObject(ids, f"Level{level}FlyOver")
        for k, ((px, py, pz), euler) in enumerate(waypoints(level), 1):
            path.adopt(SceneObject(ids, f"Waypoint{k}", position=(ox + px, oy + py, oz + pz),
                                   euler=euler))
        found.append(path)
    return found
