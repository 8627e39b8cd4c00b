"""The static world of each level: land, roads, edges, blocks, its landmark, ramps, hurdles
and the decorations that run on their own (fans, belts). Both the missions and the free drive stand
on it; each adds its own course and hazards."""

import math

from . import dressing, lighting, values
from .builder import SceneObject
from .physics import box_collider
from .shapes import box, solid

SCENERY = values.LAYER_SCENERY
HALF = values.LEVEL_GROUND_SIZE / 2
CATCH_HALF = HALF + values.CATCH_MARGIN
ROAD_HEIGHT = 0.01
EXTRA_ROAD_HEIGHT = 0.02
BELT_HEIGHT = 0.03


def level_origin(level):
    """Levels stand side by side along x."""
    return ((level - 1) * values.LEVEL_SPACING, 0, 0)


def plan_of(level):
    return values.LEVEL_PLANS[level - 1]


def gaps(plan):
    """The stretches of z between and beyond the land bands: where the land falls away."""
    found, edge = [], -HALF
    for z_from, z_to in plan.land:
        if z_from > edge:
            found.append((edge, z_from))
        edge = z_to
    if edge < HALF:
        found.append((edge, HALF))
    return found


def _slab(ids, name, material, x, z, width, depth, *, height=0.0, solid_top=None,
          thickness=1.0, tag=None):
    """A flat surface drawn at HEIGHT on a solid slab whose top is SOLID_TOP (HEIGHT unless
    given): roads are drawn a hair above the ground they share its top with."""
    top = height if solid_top is None else solid_top
    slab = solid(ids, name, "plane", material, position=(x, height, z), size=(width, 1, depth),
                 tag=tag, layer=SCENERY)
    return box_collider(slab, (1, thickness, 1), (0, top - height - thickness / 2, 0))


def _road_material(palette, plan):
    """Paved roads wear the marked road texture, which repeats along their length; a track
    of another colour (desert sand) stays plain."""
    if plan.road != "asphalt":
        return palette[plan.road]
    return palette.skin(f"Road{plan.setting.title().replace(' ', '')}Material", "road_paint",
                        values.ROAD_TEXTURE)


def _road_tag(plan):
    """Paved roads raise little dust; a track of sand is land to the wheels."""
    return values.TAG_ROAD if plan.road == "asphalt" else None


def _land(ids, palette, plan, road):
    pieces = []
    for k, (z_from, z_to) in enumerate(plan.land, 1):
        z, depth = (z_from + z_to) / 2, z_to - z_from
        pieces.append(_slab(ids, f"Ground{k}", palette[plan.ground], 0, z,
                            values.LEVEL_GROUND_SIZE, depth, thickness=values.GROUND_THICKNESS))
        pieces.append(_slab(ids, f"Road{k}", road, 0, z, values.ROAD_WIDTH, depth,
                            height=ROAD_HEIGHT, solid_top=0, tag=_road_tag(plan)))
    return pieces


def _extra_roads(ids, plan, material):
    roads = []
    for k, road in enumerate(plan.roads, 1):
        along_x = road.yaw % 180 == 90
        width, depth = (road.length, road.width) if along_x else (road.width, road.length)
        roads.append(_slab(ids, f"Street{k}", material, road.x, road.z, width, depth,
                           height=EXTRA_ROAD_HEIGHT, solid_top=0, tag=_road_tag(plan)))
    return roads


def _edges(ids, palette, plan):
    """Barriers round the land, so nothing drives off the side of the level."""
    t, h = values.EDGE_WALL_THICKNESS, values.EDGE_WALL_HEIGHT
    walls = []
    for z_from, z_to in plan.land:
        for x in (-HALF - t / 2, HALF + t / 2):
            walls.append(values.Block(x, (z_from + z_to) / 2, t, h, z_to - z_from, "concrete"))
    first, last = plan.land[0][0], plan.land[-1][1]
    for z, reaches in ((-HALF - t / 2, first <= -HALF), (HALF + t / 2, last >= HALF)):
        if reaches:
            walls.append(values.Block(0, z, values.LEVEL_GROUND_SIZE + 2 * t, h, t, "concrete"))
    return [box_collider(box(ids, f"Edge{k}", palette, wall, layer=SCENERY))
            for k, wall in enumerate(walls, 1)]


def _water(ids, palette, plan):
    """Water over each gap where the level has it."""
    if not plan.water:
        return []
    return [solid(ids, f"Water{k}", "plane", palette["water"],
                  position=(0, values.WATER_LEVEL, (z_from + z_to) / 2),
                  size=(values.LEVEL_GROUND_SIZE, 1, z_to - z_from), layer=SCENERY)
            for k, (z_from, z_to) in enumerate(gaps(plan), 1)]


def _catch_basin(ids, palette):
    """A floor under the whole level and walls round it, so nothing falls for ever."""
    reach = CATCH_HALF * 2
    t = values.EDGE_WALL_THICKNESS
    bottom = values.CATCH_FLOOR_DEPTH
    height = values.EDGE_WALL_HEIGHT - bottom
    along = (reach + 2 * t, reach)
    walls = [values.Block(0, z, along[0], height, t, "rock", bottom)
             for z in (-CATCH_HALF - t / 2, CATCH_HALF + t / 2)]
    walls += [values.Block(x, 0, t, height, along[1], "rock", bottom)
              for x in (-CATCH_HALF - t / 2, CATCH_HALF + t / 2)]
    floor = _slab(ids, "CatchFloor", palette["rock"], 0, 0, reach, reach, height=bottom)
    return [floor] + [box_collider(box(ids, f"CatchWall{k}", palette, wall, layer=SCENERY))
                      for k, wall in enumerate(walls, 1)]


def _blocks(ids, palette, plan):
    return [box_collider(box(ids, f"Block{k}", palette, block, layer=SCENERY))
            for k, block in enumerate(plan.blocks, 1)]


def _landmark(ids, palette, plan):
    """The level's landmark: solid, its boxes named after it."""
    if not plan.landmark:
        return []
    return [box_collider(box(ids, f"{plan.landmark.name}{k}", palette, block, layer=SCENERY))
            for k, block in enumerate(plan.landmark.blocks, 1)]


def _ramp(ids, palette, name, ramp):
    """A slab tilted so its top climbs from the ground at its start to RISE after RUN."""
    t = values.RAMP_THICKNESS
    pitch = math.atan2(ramp.rise, ramp.run)
    length = math.hypot(ramp.run, ramp.rise)
    # The top's middle, less half the thickness along the slab's own up.
    along = ramp.run / 2 + t / 2 * math.sin(pitch)
    up = ramp.rise / 2 - t / 2 * math.cos(pitch)
    yaw = math.radians(ramp.yaw)
    centre = (ramp.x + along * math.sin(yaw), up, ramp.z + along * math.cos(yaw))
    slab = solid(ids, name, "cube", palette["concrete"], position=centre,
                 euler=(-math.degrees(pitch), ramp.yaw, 0), size=(ramp.width, t, length))
    return box_collider(slab)


def _hurdle(ids, palette, name, spot):
    height = values.HURDLE_SIZE[1]
    hurdle = solid(ids, name, "cube", palette["hazard"], tag=values.TAG_HURDLE,
                   position=(spot.x, spot.base + height / 2, spot.z), size=values.HURDLE_SIZE)
    return box_collider(hurdle)


def hurdles(ids, palette, spots, first=1):
    return [_hurdle(ids, palette, f"Hurdle{k}", spot) for k, spot in enumerate(spots, first)]


def _fan(ids, palette, name, fan):
    """A wall fan: its blades turn about the way it faces."""
    obj = SceneObject(ids, name, position=(fan.x, fan.y, fan.z), euler=(0, fan.yaw, 0))
    obj.add("WheelRotateScript", speed=values.FAN_SPEED)
    obj.adopt(solid(ids, "Hub", "cylinder", palette["steel"], euler=(90, 0, 0),
                    size=values.FAN_HUB_SIZE))
    reach = values.FAN_BLADE_SIZE[1] / 2
    for k in range(values.FAN_BLADES):
        angle = 360 * k / values.FAN_BLADES
        a = math.radians(angle)
        obj.adopt(solid(ids, f"Blade{k + 1}", "cube", palette["iron"],
                        position=(-reach * math.sin(a), reach * math.cos(a), 0),
                        euler=(0, 0, angle), size=values.FAN_BLADE_SIZE))
    return obj


def _belt(ids, palette, name, belt):
    """A conveyor flush with the floor; it scrolls a material of its own."""
    material = palette.skin(f"{name}Material", "belt", values.BELT_TEXTURE)
    obj = solid(ids, name, "plane", material, position=(belt.x, BELT_HEIGHT, belt.z),
                size=(belt.width, 1, belt.length))
    return obj.add("textureoffset", scrollSpeed=values.BELT_SCROLL_SPEED)


def walkable_area(world):
    """The level's navigation mesh, built when the player starts in it."""
    reach = values.LEVEL_GROUND_SIZE + 2 * values.EDGE_WALL_THICKNESS
    bottom, top = values.NAV_AREA_BOTTOM, values.NAV_AREA_TOP
    return world.add("NavMeshSurface", center=[0, (bottom + top) / 2, 0],
                     size=[reach, top - bottom, reach])


def level_world(ids, palette, level, name, *, origin=(0, 0, 0), active=True):
    plan = plan_of(level)
    world = SceneObject(ids, name, active=active, position=origin)
    prefix = f"Level{level}"
    return world.adopt(
        *_land(ids, palette, plan, road := _road_material(palette, plan)),
        *_extra_roads(ids, plan, road),
        *_edges(ids, palette, plan),
        *_water(ids, palette, plan),
        *_catch_basin(ids, palette),
        *_blocks(ids, palette, plan),
        *_landmark(ids, palette, plan),
        *[_ramp(ids, palette, f"Ramp{k}", ramp) for k, ramp in enumerate(plan.ramps, 1)],
        *hurdles(ids, palette, plan.hurdles),
        *[_fan(ids, palette, f"Fan{k}", fan) for k, fan in enumerate(plan.fans, 1)],
        *[_belt(ids, palette, f"{prefix}Belt{k}", belt) for k, belt in enumerate(plan.belts, 1)],
        *lighting.level_lights(ids, level),
        dressing.props(palette, level),
    )
