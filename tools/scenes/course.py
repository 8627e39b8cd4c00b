"""The course of a level: gates across the road (checkpoints and the finish) and the fall
zones under its gaps. The scene gives each its role: the missions' checkpoint and finish
components, or the free drive's scene events."""

from . import values
from .builder import SceneObject
from .physics import trigger_volume
from .shapes import solid
from .world import CATCH_HALF, gaps, plan_of


def _gate_look(ids, palette, paint, depth_below):
    """Two posts either side of the road and a banner over it, standing on the surface."""
    post_w, post_h, post_d = values.GATE_POST_SIZE
    half = values.ROAD_WIDTH / 2 + post_w / 2
    look = SceneObject(ids, "Marker", position=(0, -depth_below, 0))
    banner = (values.ROAD_WIDTH + 2 * post_w, values.GATE_BANNER_HEIGHT, post_d)
    return look.adopt(
        solid(ids, "LeftPost", "cube", palette[paint], position=(-half, post_h / 2, 0),
              size=values.GATE_POST_SIZE),
        solid(ids, "RightPost", "cube", palette[paint], position=(half, post_h / 2, 0),
              size=values.GATE_POST_SIZE),
        solid(ids, "Banner", "cube", palette[paint],
              position=(0, post_h + values.GATE_BANNER_HEIGHT / 2, 0), size=banner),
    )


def _gate(ids, palette, name, spot, paint, *, tag=None):
    """A trigger across the road at SPOT, its look as its first child."""
    height = values.GATE_VOLUME_HEIGHT
    gate = trigger_volume(ids, name, (spot.x, spot.base + height / 2, spot.z),
                          (values.ROAD_WIDTH, height, values.GATE_VOLUME_DEPTH), tag=tag)
    return gate.adopt(_gate_look(ids, palette, paint, height / 2))


def checkpoints(ids, palette, level):
    """The mission's checkpoints: each remembers the car's pose and hides its marker."""
    found = []
    for k, spot in enumerate(plan_of(level).checkpoints, 1):
        gate = _gate(ids, palette, f"Checkpoint{k}", spot, "checkpoint")
        gate.add("lastCheckPointScript").add("AudioSource", clip="checkpoint")
        found.append(gate)
    return found


def finish(ids, palette, spot):
    """The finish gate, tagged for the finish rule; the scene adds what it does."""
    return _gate(ids, palette, "Finish", spot, "finish", tag=values.TAG_FINISH)


def fall_zones(ids, level):
    """A trigger under each gap of the land, and one on the floor of the catch basin for what
    leaves the level elsewhere, tagged for the fall rule."""
    height = values.FALL_ZONE_HEIGHT
    y = values.FALL_ZONE_TOP - height / 2
    zones = [trigger_volume(ids, f"FallZone{k}", (0, y, (z_from + z_to) / 2),
                            (values.LEVEL_GROUND_SIZE, height, z_to - z_from), tag=values.TAG_FALL)
             for k, (z_from, z_to) in enumerate(gaps(plan_of(level)), 1)]
    catch_height = values.CATCH_ZONE_HEIGHT
    reach = 2 * CATCH_HALF
    zones.append(trigger_volume(ids, "CatchZone",
                                (0, values.CATCH_FLOOR_DEPTH + catch_height / 2, 0),
                                (reach, catch_height, reach), tag=values.TAG_FALL))
    return zones
