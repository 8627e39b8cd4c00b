"""The props that make a level's plan a place: pavements and kerbs along its roads, street
lamps, trees, facades on its buildings, railings on its decks, containers in a yard, rocks,
bollards on a quay, the land beyond its edge and a hazard band along the edge walls. All of it
is worked out from the plan (roads, blocks, ramps, land bands, water, setting and where play
happens), so the dressing follows when a plan changes. Props share a few meshes and
materials. Containers, bollards and the railings of a deck a car can drive onto have
colliders; lamps, trees and rocks have none yet: with them the walkers' paths round the blocks
and the autoplay's runs turn out otherwise."""

import math
import random
import weakref
import zlib
from collections import namedtuple

from . import lighting, values, world
from .builder import IdBlock, SceneObject
from .physics import box_collider, standing_box
from .shapes import solid

SCENERY = values.LAYER_SCENERY
FAR_LAND_HEIGHT = -0.02
EDGE_BAND_GAP = 0.03

# An upright rectangle on the ground: x from X0 to X1, z from Z0 to Z1.
Area = namedtuple("Area", "x0 z0 x1 z1")
# A road's surface, whether it runs along x, and whether it is the level's main road.
Strip = namedtuple("Strip", "area along_x main")


def area(x, z, width, depth):
    return Area(x - width / 2, z - depth / 2, x + width / 2, z + depth / 2)


def grown(a, by):
    return Area(a.x0 - by, a.z0 - by, a.x1 + by, a.z1 + by)


def overlaps(a, b):
    return a.x0 < b.x1 and b.x0 < a.x1 and a.z0 < b.z1 and b.z0 < a.z1


def on_land(plan, a):
    """Whether A lies inside the level, on one of its land bands."""
    half = world.HALF
    if a.x0 < -half or a.x1 > half:
        return False
    return any(z_from <= a.z0 and a.z1 <= z_to for z_from, z_to in plan.land)


def road_strips(plan):
    strips = [Strip(area(0, (a + b) / 2, values.ROAD_WIDTH, b - a), False, True)
              for a, b in plan.land]
    for road in plan.roads:
        along_x = road.yaw % 180 == 90
        width, depth = (road.length, road.width) if along_x else (road.width, road.length)
        strips.append(Strip(area(road.x, road.z, width, depth), along_x, False))
    return strips


def _ramp_area(ramp):
    yaw = math.radians(ramp.yaw)
    ends = [(ramp.x, ramp.z), (ramp.x + ramp.run * math.sin(yaw), ramp.z + ramp.run * math.cos(yaw))]
    side = (ramp.width / 2 * math.cos(yaw), -ramp.width / 2 * math.sin(yaw))
    xs = [x + s * side[0] for x, _ in ends for s in (-1, 1)]
    zs = [z + s * side[1] for _, z in ends for s in (-1, 1)]
    return Area(min(xs), min(zs), max(xs), max(zs))


def solid_blocks(plan):
    """Every block of the level, its landmark's too."""
    return [*plan.blocks, *(plan.landmark.blocks if plan.landmark else ())]


def surfaces(plan):
    """What a pavement must not cover: blocks on the ground, ramps and belts."""
    found = [area(b.x, b.z, b.width, b.depth) for b in solid_blocks(plan) if b.base < 1]
    found += [_ramp_area(r) for r in plan.ramps]
    found += [area(b.x, b.z, b.width, b.length) for b in plan.belts]
    return found


def _spot_area(x, z, reach):
    return area(x, z, 2 * reach, 2 * reach)


def play_areas(plan, level):
    """Where play happens, which a prop must keep clear of: every block and ramp, the gates,
    the enemies, the start, hurdles, mines and the hazards' machines and lanes."""
    clear = values.CLEARANCE
    found = [area(b.x, b.z, b.width, b.depth) for b in solid_blocks(plan)]
    found += surfaces(plan)
    gate_width = values.ROAD_WIDTH + 2 * values.GATE_POST_SIZE[0]
    for gate in [*plan.checkpoints, plan.finish, plan.drive_end]:
        if gate:
            found.append(area(gate.x, gate.z, gate_width, 2 * clear))
    spots = [*plan.enemies, *plan.hurdles, *values.FREE_DRIVE_HURDLES[level - 1], *plan.mines]
    found += [_spot_area(s.x, s.z, clear + 1) for s in spots]
    found += [_spot_area(f.x, f.z, clear) for f in plan.fans]
    found += [_spot_area(s.x, s.z, clear) for s in plan.trucks]
    for launcher in plan.ball_launchers:
        # The balls cross the canyon the way the launcher faces.
        yaw = math.radians(launcher.yaw)
        reach = world.HALF
        far = (launcher.x + reach * math.sin(yaw), launcher.z + reach * math.cos(yaw))
        found.append(Area(min(launcher.x, far[0]) - clear, min(launcher.z, far[1]) - clear,
                          max(launcher.x, far[0]) + clear, max(launcher.z, far[1]) + clear))
    x, z, _ = values.SPAWN_POINTS[level - 1]
    found.append(_spot_area(x, z, values.START_CLEARANCE))
    start = values.FREE_DRIVE_START
    found.append(_spot_area(start[0], start[2], values.START_CLEARANCE))
    light = values.FREE_DRIVE_SEARCHLIGHT
    found.append(_spot_area(light[0], light[2], clear))
    return found


class Site:
    """Where props may stand: on the land, off every road (beyond its kerb) and clear of play."""

    def __init__(self, plan, level):
        self.plan = plan
        self.roads = [s.area for s in road_strips(plan)]
        self.taken = play_areas(plan, level)

    def free(self, a, *, road_margin=0.5):
        if not on_land(self.plan, a):
            return False
        if any(overlaps(a, grown(r, road_margin)) for r in self.roads):
            return False
        return self.clear(a)

    def clear(self, a, *, but=()):
        """Whether A keeps clear of play, wherever it stands (on a road, on the areas BUT)."""
        return not any(overlaps(a, t) for t in self.taken if t not in but)

    def take(self, a):
        self.taken.append(a)


# --- Materials ------------------------------------------------------------------------------

_SKINS = weakref.WeakKeyDictionary()


def skin(palette, texture, paint):
    """One textured material per picture and paint in a scene, shared by every prop."""
    made = _SKINS.setdefault(palette, {})
    if (texture, paint) not in made:
        name = "".join(p.capitalize() for p in f"{texture}_{paint}".split("_")) + "Material"
        made[(texture, paint)] = palette.skin(name, paint, texture)
    return made[(texture, paint)]


# --- Along the roads ------------------------------------------------------------------------

def _sides(strip):
    """Each side of a road: where its edge lies across the road, which way is out, and the
    stretch it runs along."""
    a = strip.area
    if strip.along_x:
        return [(a.z0, -1, a.x0, a.x1), (a.z1, 1, a.x0, a.x1)]
    return [(a.x0, -1, a.z0, a.z1), (a.x1, 1, a.z0, a.z1)]


def _world_xz(strip, across, along):
    return (along, across) if strip.along_x else (across, along)


def _side_area(strip, edge, out, offset_from, offset_to, along_from, along_to):
    """The rectangle beside a road's edge between two offsets out from it."""
    a, b = edge + out * offset_from, edge + out * offset_to
    lo, hi = min(a, b), max(a, b)
    if strip.along_x:
        return Area(along_from, lo, along_to, hi)
    return Area(lo, along_from, hi, along_to)


def _cut(span, cutters):
    """The stretches of SPAN = (from, to) left when every (from, to) of CUTTERS is taken out."""
    pieces = [span]
    for c_from, c_to in cutters:
        pieces = [p for a, b in pieces
                  for p in ((a, min(b, c_from)), (max(a, c_to), b)) if p[1] - p[0] > 0.01]
    return pieces


def pavements(ids, palette, plan):
    """A paved strip with a kerb on each side of every road, cut where another road, a block,
    a ramp or a belt meets it and where the land ends."""
    width = values.PAVEMENT_WIDTH
    paving = skin(palette, "paving", "paving")
    strips = road_strips(plan)
    cutters = [s.area for s in strips] + surfaces(plan)
    pieces = []
    for strip in strips:
        others = [c for c in cutters if c != strip.area]
        for edge, out, along_from, along_to in _sides(strip):
            band = _side_area(strip, edge, out, 0, width, along_from, along_to)
            lengths = [(c.x0, c.x1) if strip.along_x else (c.z0, c.z1)
                       for c in others if overlaps(grown(c, 0.01), band)]
            lengths += _off_land(plan, strip)
            for a, b in _cut((along_from, along_to), lengths):
                if b - a < width:
                    continue
                pieces += _pavement(ids, palette, paving, strip, edge, out, a, b)
    return pieces


def _off_land(plan, strip):
    """The stretches along a road where there is no land under it (gaps, beyond the edge)."""
    if not strip.along_x:
        return [(z_from, z_to) for z_from, z_to in world.gaps(plan)] + [
            (-math.inf, -world.HALF), (world.HALF, math.inf)]
    return [(-math.inf, -world.HALF), (world.HALF, math.inf)]


def _pavement(ids, palette, paving, strip, edge, out, along_from, along_to):
    width = values.PAVEMENT_WIDTH
    kerb_w, kerb_h = values.KERB_SIZE
    length = along_to - along_from
    middle = (along_from + along_to) / 2
    x, z = _world_xz(strip, edge + out * width / 2, middle)
    size = (length, 1, width) if strip.along_x else (width, 1, length)
    walk = solid(ids, "Pavement", "plane", paving, position=(x, values.PAVEMENT_HEIGHT, z),
                 size=size, layer=SCENERY)
    kx, kz = _world_xz(strip, edge + out * kerb_w / 2, middle)
    kerb_size = (length, kerb_h, kerb_w) if strip.along_x else (kerb_w, kerb_h, length)
    kerb = solid(ids, "Kerb", "cube", palette["kerb"], position=(kx, kerb_h / 2, kz),
                 size=kerb_size, layer=SCENERY)
    return [walk, kerb]


def _along(strip, spacing, offset):
    a = strip.area
    along_from, along_to = (a.x0, a.x1) if strip.along_x else (a.z0, a.z1)
    first = along_from + offset
    count = int((along_to - first) // spacing) + 1
    return [first + k * spacing for k in range(count)]


def street_lamp(ids, palette, name, position, reach, glow=None):
    """A post with an arm reaching REACH = (dx, dz) over the road and a lantern under the
    arm's end, which at night (GLOW, the lit lanterns' material) shines and lights a pool
    under it."""
    x, y, z = position
    post_w, post_h, _ = values.LAMP_POST_SIZE
    arm_len, arm_h, arm_d = values.LAMP_ARM_SIZE
    dx, dz = reach
    yaw = math.degrees(math.atan2(dx, dz)) - 90
    lamp = SceneObject(ids, name, position=(x, y, z), euler=(0, yaw, 0))
    post = solid(ids, "Post", "cylinder", palette["lamp_post"], position=(0, post_h / 2, 0),
                 size=values.LAMP_POST_SIZE)
    arm = solid(ids, "Arm", "cube", palette["lamp_post"],
                position=(arm_len / 2 - post_w / 2, post_h - arm_h / 2, 0),
                size=values.LAMP_ARM_SIZE)
    lantern_w, lantern_h, _ = values.LAMP_LANTERN_SIZE
    lantern = solid(ids, "Lantern", "cube", glow or palette["lamp_glow"],
                    position=(arm_len - lantern_w / 2 - 0.1, post_h - arm_h - lantern_h / 2, 0),
                    size=values.LAMP_LANTERN_SIZE)
    if glow:
        lighting.street_light(lantern)
    return lamp.adopt(post, arm, lantern)


def lamps(ids, palette, plan, site, glow):
    """Lamps along both sides of the main road, the sides staggered, and along one side of
    every other road."""
    found = []
    post = values.LAMP_POST_SIZE[0]
    set_back = values.LAMP_SET_BACK
    for strip in road_strips(plan):
        for k, (edge, out, _, _) in enumerate(_sides(strip)):
            if k == 0 and not strip.main:
                continue
            for along in _along(strip, values.LAMP_SPACING, values.LAMP_SPACING * (0.5 + k / 2)):
                across = edge + out * set_back
                x, z = _world_xz(strip, across, along)
                foot = area(x, z, post + 0.4, post + 0.4)
                if not site.free(foot, road_margin=0.1):
                    continue
                site.take(foot)
                reach = _world_xz(strip, -out, 0)
                found.append(street_lamp(ids, palette, f"Lamp{len(found) + 1}", (x, 0, z),
                                         reach, glow))
    return found


def tree(ids, palette, name, position, kind, *, layer=None):
    x, y, z = position
    trunk_h = values.TRUNK_SIZE[1]
    crown = values.CROWN_SIZES[kind]
    mesh = "cone" if kind == "fir" else "sphere"
    obj = SceneObject(ids, name, position=(x, y, z), layer=layer)
    obj.adopt(solid(ids, "Trunk", "cylinder", palette["bark"], position=(0, trunk_h / 2, 0),
                    size=values.TRUNK_SIZE, layer=layer),
              solid(ids, "Crown", mesh, palette[kind],
                    position=(0, trunk_h + crown[1] / 2 - 0.4, 0), size=crown, layer=layer))
    return obj


def trees(ids, palette, plan, site, kind, set_back):
    """Trees beside the roads, between the lamps, where the crown has room."""
    found = []
    crown = values.CROWN_SIZES[kind][0]
    for strip in road_strips(plan):
        for k, (edge, out, _, _) in enumerate(_sides(strip)):
            for along in _along(strip, values.TREE_SPACING, values.TREE_SPACING * k / 2):
                x, z = _world_xz(strip, edge + out * set_back, along)
                foot = area(x, z, crown, crown)
                if not site.free(foot):
                    continue
                site.take(foot)
                found.append(tree(ids, palette, f"Tree{len(found) + 1}", (x, 0, z), kind))
    return found


# --- On the blocks --------------------------------------------------------------------------

def _storey_bands(height, has_ground):
    """Heights of the facade bands from the ground up: a ground floor, then bands of three
    storeys filling the rest evenly."""
    ground = values.GROUND_STOREY_HEIGHT
    if not has_ground:
        return [("upper", height)]
    if height < ground + 3:
        return [("ground", height)]
    upper = height - ground
    count = max(1, round(upper / values.STOREY_BAND_HEIGHT))
    return [("ground", ground)] + [("upper", upper / count)] * count


def _is_building(block, facade):
    if facade.ground is None:
        return True  # a container: any size, stacked or not
    return (block.base <= 0.01 and block.height >= values.BUILDING_MIN_HEIGHT
            and min(block.width, block.depth) >= values.BUILDING_MIN_WIDTH)


def facades(ids, palette, plan):
    """Walls of windows, doors and ribs around the blocks of a facade's paint."""
    found = []
    gap = 2 * values.FACADE_GAP
    for k, block in enumerate(plan.blocks, 1):
        facade = values.FACADES.get(block.paint)
        if facade is None or not _is_building(block, facade):
            continue
        paint = block.paint if facade.tinted else "white"
        y = block.base
        for band, height in _storey_bands(block.height, facade.ground is not None):
            texture = facade.ground if band == "ground" else facade.upper
            found.append(solid(ids, f"Facade{k}", "shell", skin(palette, texture, paint),
                               position=(block.x, y + height / 2, block.z),
                               size=(block.width + gap, height, block.depth + gap),
                               layer=SCENERY))
            y += height
    return found


def _is_deck(block):
    return (block.base > 0.5 and block.height <= values.DECK_MAX_THICKNESS
            and block.paint == "concrete")


def _reachable(plan, top):
    return any(abs(ramp.rise - top) < 0.3 for ramp in plan.ramps)


def railing(ids, palette, name, start, length, along_x, *, collider):
    """Two bars on posts along a deck's edge from START, LENGTH long."""
    height, bar = values.RAILING_HEIGHT, values.RAILING_BAR
    x, y, z = start
    middle = (x + length / 2, y, z) if along_x else (x, y, z + length / 2)
    obj = SceneObject(ids, name, position=middle, euler=(0, 90 if along_x else 0, 0),
                      layer=SCENERY)
    paint = palette["railing"]
    for k, level in enumerate((height - bar / 2, height / 2), 1):
        obj.adopt(solid(ids, f"Bar{k}", "cube", paint, position=(0, level, 0),
                        size=(bar, bar, length), layer=SCENERY))
    posts = max(2, int(length // values.RAILING_POST_SPACING) + 1)
    for k in range(posts):
        along = -length / 2 + length * k / (posts - 1)
        obj.adopt(solid(ids, f"Post{k + 1}", "cube", paint, position=(0, height / 2, along),
                        size=(bar, height, bar), layer=SCENERY))
    if collider:
        box_collider(obj, (2 * bar, height, length), (0, height / 2, 0))
    return obj


def _edge_block(plan, block, top, side, along_x):
    """A block the plan stands along one long edge of a deck (its own railing), or None."""
    for other in plan.blocks:
        if abs(other.base - top) > 0.05:
            continue
        across, length = (other.z, other.width) if along_x else (other.x, other.depth)
        middle, deck_length = (block.z, block.width) if along_x else (block.x, block.depth)
        half = (block.depth if along_x else block.width) / 2
        if length >= deck_length / 2 and abs(across - (middle + side * half)) < 1.5:
            return other
    return None


def deck_dressing(ids, palette, plan, site, glow):
    """Railings along both long edges of each deck, unless the plan stands its own there, and
    lamps along the decks a car drives on."""
    found = []
    inset = values.RAILING_BAR
    for block in filter(_is_deck, plan.blocks):
        deck = _area_of(block)
        top = block.base + block.height
        reachable = _reachable(plan, top)
        along_x = block.width > block.depth
        length = block.width if along_x else block.depth
        half_across = (block.depth if along_x else block.width) / 2 - inset
        for side in (-1, 1):
            edge = _edge_block(plan, block, top, side, along_x)
            if edge is None:
                if along_x:
                    start = (block.x - length / 2, top, block.z + side * half_across)
                else:
                    start = (block.x + side * half_across, top, block.z - length / 2)
                found.append(railing(ids, palette, f"Railing{len(found) + 1}", start, length,
                                     along_x, collider=reachable))
            if reachable:
                found += _deck_lamps(ids, palette, block, edge, side, along_x, site, deck, glow)
    return found


def _deck_lamps(ids, palette, block, edge, side, along_x, site, deck, glow):
    """Lamps along one side of a deck: on the plan's own railing there, else just inside
    the deck's edge."""
    length = block.width if along_x else block.depth
    if edge is not None:
        base = edge.base + edge.height
        across = (edge.z - block.z) if along_x else (edge.x - block.x)
    else:
        base = block.base + block.height
        across = side * ((block.depth if along_x else block.width) / 2 - values.RAILING_BAR
                         - values.LAMP_SET_BACK)
    standing_on = [deck] + ([_area_of(edge)] if edge is not None else [])
    found = []
    for k in range(int(length // values.LAMP_SPACING)):
        along = -length / 2 + values.LAMP_SPACING * (k + 0.5 + (side > 0) / 2)
        x, z = (block.x + along, block.z + across) if along_x else (block.x + across,
                                                                     block.z + along)
        foot = area(x, z, 1, 1)
        if not site.clear(foot, but=standing_on):
            continue
        site.take(foot)
        reach = (0, -side) if along_x else (-side, 0)
        found.append(street_lamp(ids, palette, "DeckLamp", (x, base, z), reach, glow))
    return found


def _area_of(block):
    return area(block.x, block.z, block.width, block.depth)


# --- In the open ----------------------------------------------------------------------------

def containers(ids, palette, plan, site):
    """Stacks of containers, two deep, on a grid over the yard where nothing else stands."""
    length, height, depth = values.CONTAINER_SIZE
    step_x, step_z = values.CONTAINER_GRID
    half = world.HALF
    found = []
    heights = values.CONTAINER_STACK_HEIGHTS
    paints = values.CONTAINER_PAINTS
    sites = [area(x, z, length, 2 * depth) for z in _steps(-half, half, step_z)
             for x in _steps(-half, half, step_x)]
    sites = [s for s in sites if site.free(grown(s, values.CLEARANCE))]
    # Spread over the whole yard rather than the first rows.
    every = max(1, math.ceil(len(sites) / values.MAX_CONTAINER_STACKS))
    for foot in sites[::every]:
        site.take(grown(foot, 1))
        k = len(found)
        at = ((foot.x0 + foot.x1) / 2, (foot.z0 + foot.z1) / 2)
        found.append(_container_stack(ids, palette, f"Containers{k + 1}", at,
                                      heights[k % len(heights)], paints, k))
    return found


def _container_stack(ids, palette, name, at, high, paints, k):
    length, height, depth = values.CONTAINER_SIZE
    stack = SceneObject(ids, name, position=(at[0], 0, at[1]), layer=SCENERY)
    for level in range(high):
        for row in (-0.5, 0.5):
            paint = paints[(k + level * 2 + int(row + 0.5)) % len(paints)]
            stack.adopt(solid(ids, "Container", "cube", skin(palette, "container_ribs", paint),
                              position=(0, height * (level + 0.5), row * depth),
                              size=(length, height, depth), layer=SCENERY))
    return standing_box(stack, (length, height * high, 2 * depth))


def rocks(ids, palette, plan, site, paint, seed):
    """Boulders on a jittered grid where nothing else stands, each its own size and turn."""
    rng = random.Random(seed)
    step = values.ROCK_GRID
    low, high = values.ROCK_SIZE_RANGE
    half = world.HALF
    found = []
    cells = [(x, z) for z in range(int(-half + step / 2), int(half), step)
             for x in range(int(-half + step / 2), int(half), step)]
    rng.shuffle(cells)
    for cx, cz in cells:
        if len(found) >= values.MAX_ROCKS:
            break
        size = rng.uniform(low, high)
        x = cx + rng.uniform(-0.3, 0.3) * step
        z = cz + rng.uniform(-0.3, 0.3) * step
        yaw = rng.uniform(0, 360)
        foot = area(x, z, size * 1.2, size * 1.2)
        if not site.free(grown(foot, values.CLEARANCE)):
            continue
        site.take(foot)
        shape = (size, size * 0.75, size * 1.2)
        rock = solid(ids, f"Rock{len(found) + 1}", "rock", palette[paint],
                     position=(x, shape[1] * 0.3, z), euler=(0, round(yaw), 0), size=shape)
        found.append(rock)
    return found


def bollards(ids, palette, plan, site):
    """Bollards along each quay, where the land meets the water inside the level."""
    found = []
    half = world.HALF
    w, h, _ = values.BOLLARD_SIZE
    for z_from, z_to in plan.land:
        for z, inward in ((z_to, -1), (z_from, 1)):
            if abs(z) >= half:
                continue
            line = z + inward * values.BOLLARD_SET_BACK
            x = -half + values.BOLLARD_SPACING / 2
            while x < half:
                foot = area(x, line, 1, 1)
                if on_land(plan, foot) and site.clear(foot):
                    bollard = solid(ids, f"Bollard{len(found) + 1}", "cylinder",
                                    palette["hazard"], position=(x, h / 2, line),
                                    size=values.BOLLARD_SIZE)
                    found.append(box_collider(bollard))
                x += values.BOLLARD_SPACING
    return found


# --- Beyond the edge ------------------------------------------------------------------------

def _far_bands(plan):
    """The land bands carried on beyond the level: a band reaching an end goes on past it."""
    reach = world.HALF + values.FAR_LAND
    bands = []
    for z_from, z_to in plan.land:
        bands.append((-reach if z_from <= -world.HALF else z_from,
                      reach if z_to >= world.HALF else z_to))
    return bands


def _far_gaps(plan):
    reach = world.HALF + values.FAR_LAND
    found, edge = [], -reach
    for z_from, z_to in _far_bands(plan):
        if z_from > edge:
            found.append((edge, z_from))
        edge = z_to
    if edge < reach:
        found.append((edge, reach))
    return found


def _tiles(a):
    """A into squares no wider than FAR_LAND, so each is culled on its own and none of them
    reaches the view of the neighbouring level."""
    step = values.FAR_LAND
    across, along = math.ceil((a.x1 - a.x0) / step - 1e-6), math.ceil((a.z1 - a.z0) / step - 1e-6)
    w, d = (a.x1 - a.x0) / across, (a.z1 - a.z0) / along
    return [area(a.x0 + (i + 0.5) * w, a.z0 + (j + 0.5) * d, w, d)
            for i in range(across) for j in range(along)]


def _around(ids, name, material, height, bands):
    """Flat pieces at HEIGHT over the bands of z, outside the level's square."""
    half, far = world.HALF, values.FAR_LAND
    outside = []
    for z_from, z_to in bands:
        outside += [Area(-half - far, z_from, -half, z_to), Area(half, z_from, half + far, z_to)]
        outside += [Area(-half, z0, half, z1) for z0, z1 in ((z_from, -half), (half, z_to))
                    if z1 - z0 > 0.01]
    return [solid(ids, name, "plane", material,
                  position=((t.x0 + t.x1) / 2, height, (t.z0 + t.z1) / 2),
                  size=(t.x1 - t.x0, 1, t.z1 - t.z0), layer=SCENERY)
            for a in outside for t in _tiles(a)]


def far_land(ids, palette, plan, dressing):
    """Land beyond the edge walls, water or a canyon floor where the level's gaps run on."""
    pieces = _around(ids, "FarLand", palette[dressing.far], FAR_LAND_HEIGHT, _far_bands(plan))
    under = palette["water"] if plan.water else palette["rock"]
    # A canyon's floor runs on just under the catch basin's, which it meets.
    depth = values.WATER_LEVEL if plan.water else values.CATCH_FLOOR_DEPTH - 0.05
    return pieces + _around(ids, "FarWater" if plan.water else "FarFloor", under, depth,
                            _far_gaps(plan))


def _far_spots(plan, offset, spacing, *, ends=True):
    """Points OFFSET beyond the edge, SPACING apart, on the land carried on beyond it: along
    both sides, and across the ends unless not ENDS."""
    half = world.HALF
    spots = []
    line = half + offset
    for z_from, z_to in _far_bands(plan):
        z = max(z_from, -line) + spacing / 2
        while z < min(z_to, line):
            spots += [(-line, z), (line, z)]
            z += spacing
    if ends and _far_bands(plan)[0][0] < -half:
        spots += [(x, -line) for x in _steps(-line, line, spacing)]
    if ends and _far_bands(plan)[-1][1] > half:
        spots += [(x, line) for x in _steps(-line, line, spacing)]
    return spots


def _steps(lo, hi, spacing):
    x = lo + spacing / 2
    while x < hi:
        yield x
        x += spacing


def beyond(ids, palette, plan, dressing):
    """What stands beyond the edge, seen over the wall: a city's skyline, hills, a tree line."""
    found = []
    if dressing.beyond == "city":
        paints, heights = values.SKYLINE_PAINTS, values.SKYLINE_HEIGHTS
        for k, (x, z) in enumerate(_far_spots(plan, 26, values.SKYLINE_SPACING)):
            height = heights[k % len(heights)]
            found.append(solid(ids, "Skyline", "cube", palette[paints[k % len(paints)]],
                               position=(x, height / 2, z), size=(20, height, 20), layer=SCENERY))
    hills = values.HILL_SIZES
    paint = dressing.rocks or ("leaves" if dressing.beyond == "trees" else dressing.far)
    if dressing.beyond in ("hills", "trees"):
        for k, (x, z) in enumerate(_far_spots(plan, 55, 70)):
            size = hills[k % len(hills)]
            found.append(solid(ids, "Hill", "rock", palette[paint], position=(x, 0, z),
                               euler=(0, 40 * k, 0), size=size, layer=SCENERY))
    if dressing.beyond == "trees":
        for k, (x, z) in enumerate(_far_spots(plan, 14, 30, ends=False)):
            found.append(tree(ids, palette, "FarTree", (x, 0, z), "leaves", layer=SCENERY))
    return found


def edge_bands(ids, palette, plan):
    """The hazard band along the inner face of each edge wall, so the edge reads from afar."""
    material = skin(palette, "edge_wall", "white")
    half = world.HALF - EDGE_BAND_GAP
    height = values.EDGE_WALL_HEIGHT
    found = []
    for z_from, z_to in plan.land:
        for side in (-1, 1):
            found.append(solid(ids, "EdgeBand", "plane", material,
                               position=(side * half, height / 2, (z_from + z_to) / 2),
                               euler=(0, 0, 90 * side), size=(height, 1, z_to - z_from),
                               layer=SCENERY))
    for end, reaches in ((-1, plan.land[0][0] <= -world.HALF), (1, plan.land[-1][1] >= world.HALF)):
        if reaches:
            found.append(solid(ids, "EdgeBand", "plane", material,
                               position=(0, height / 2, end * half), euler=(-90 * end, 0, 0),
                               size=(2 * world.HALF, 1, height), layer=SCENERY))
    return found


# --- The level ------------------------------------------------------------------------------

def props(palette, level):
    """Every prop of LEVEL under one object, with ids from a block of their own, so that
    dressing a level moves no id of what plays in it."""
    ids = IdBlock(values.PROPS_FIRST_ID + values.PROPS_IDS_PER_LEVEL * (level - 1),
                  values.PROPS_IDS_PER_LEVEL)
    plan = world.plan_of(level)
    dressing = values.DRESSINGS.get(plan.setting, values.DEFAULT_DRESSING)
    site = Site(plan, level)
    glow = lighting.lamp_glow(ids, palette) if lighting.at_night(level) else None
    made = facades(ids, palette, plan) + deck_dressing(ids, palette, plan, site, glow)
    if dressing.pavements:
        made += pavements(ids, palette, plan)
    if dressing.lamps:
        made += lamps(ids, palette, plan, site, glow)
    if dressing.trees:
        set_back = values.STREET_TREE_SET_BACK if dressing.pavements else values.VERGE_TREE_SET_BACK
        made += trees(ids, palette, plan, site, dressing.trees, set_back)
    if dressing.containers:
        made += containers(ids, palette, plan, site)
    if dressing.quay and plan.water:
        made += bollards(ids, palette, plan, site)
    if dressing.rocks:
        made += rocks(ids, palette, plan, site, dressing.rocks, zlib.crc32(plan.setting.encode()))
    made += edge_bands(ids, palette, plan)
    made += far_land(ids, palette, plan, dressing) + beyond(ids, palette, plan, dressing)
    return SceneObject(ids, "Props").adopt(*made)
