"""Each level's light: where the sun stands and its colour, the light of the sky above and of
the ground below, the sky's own colours and the fog, in three palettes: day, dusk and night.
Every level's world carries its own sun, which lights what lies within its reach (levels stand
side by side), and a night level its street lights."""

from collections import namedtuple

from . import values
from .builder import SceneObject
from .shapes import solid

# A sun seen from the ground: degrees above the horizon and round from +z toward +x.
Palette = namedtuple("Palette", "elevation azimuth sun sky ground sky_top horizon fog")

PALETTES = {
    # A clear midday: a high white sun, a blue sky and a faint haze far off.
    "day": Palette(58, -120, (0.86, 0.82, 0.72), (0.44, 0.5, 0.6), (0.34, 0.31, 0.27),
                   (0.24, 0.48, 0.86), (0.76, 0.85, 0.94), (90, 300)),
    # A low, warm sun throwing long shadows under an orange and violet sky.
    "dusk": Palette(22, 70, (1.0, 0.66, 0.38), (0.4, 0.36, 0.5), (0.3, 0.22, 0.18),
                    (0.22, 0.22, 0.46), (0.96, 0.6, 0.42), (70, 260)),
    # Moonlight: dim and blue; the street lights carry the streets.
    "night": Palette(48, 150, (0.26, 0.3, 0.44), (0.14, 0.17, 0.27), (0.08, 0.08, 0.1),
                     (0.02, 0.03, 0.08), (0.1, 0.12, 0.2), (50, 200)),
}

# Level N's palette at entry N - 1: neighbouring levels look different.
LEVEL_PALETTES = ("day", "day", "dusk", "day", "day", "dusk", "day", "dusk", "night", "dusk")

# The street lights of a night level: warm pools along its roads, brighter under the lamp than
# the moon anywhere.
STREET_LIGHT_COLOUR = (1.0, 0.78, 0.45)
STREET_LIGHT_STRENGTH = 1.6
STREET_LIGHT_RANGE = 16.0
STREET_LIGHT_HEIGHT = 6.0
STREET_LIGHT_SPACING = 24.0
STREET_LIGHT_ARM = 1.8
SCENERY = values.LAYER_SCENERY


def palette_of(level):
    return PALETTES[LEVEL_PALETTES[level - 1]]


def sun(ids, level):
    """The level's sun, at the level's origin (its world's own), reaching half the way to the
    next level."""
    p = palette_of(level)
    fog_start, fog_end = p.fog
    obj = SceneObject(ids, "Sun", euler=(p.elevation, 180 + p.azimuth, 0))
    return obj.add("DirectionalLight", color=list(p.sun), ambient=list(p.sky),
                   groundLight=list(p.ground), skyTop=list(p.sky_top),
                   skyHorizon=list(p.horizon), fogStart=fog_start, fogEnd=fog_end,
                   reach=values.LEVEL_SPACING / 2)


def _street_lamp(ids, palette, glow, name, position, yaw):
    """A post with an arm reaching over the road (its local +x) and a glowing head that lights
    a pool under it."""
    h, arm = STREET_LIGHT_HEIGHT, STREET_LIGHT_ARM
    post = SceneObject(ids, name, position=position, euler=(0, yaw, 0))
    head = solid(ids, "Head", "cube", glow, position=(arm, h - 0.2, 0),
                 size=(0.9, 0.25, 0.5), layer=SCENERY)
    head.add("PointLight", color=[c * STREET_LIGHT_STRENGTH for c in STREET_LIGHT_COLOUR],
             range=STREET_LIGHT_RANGE)
    return post.adopt(
        solid(ids, "Post", "cylinder", palette["steel"], position=(0, h / 2, 0),
              size=(0.25, h, 0.25), layer=SCENERY),
        solid(ids, "Arm", "cube", palette["steel"], position=(arm / 2, h, 0),
              size=(arm + 0.2, 0.18, 0.18), layer=SCENERY),
        head)


def _lamp_glow(ids, palette):
    """The lamps' heads shine with their own light, whatever the moon gives them."""
    material = SceneObject(ids, "LampGlowMaterial")
    material.add("Material", color=list(STREET_LIGHT_COLOUR), emission=list(STREET_LIGHT_COLOUR))
    palette.root.adopt(material)
    return material


def _street_lamps(ids, palette, level):
    """Lamps down the level's roads, from side to side in turn, their arms over the road."""
    plan = values.LEVEL_PLANS[level - 1]
    half = values.LEVEL_GROUND_SIZE / 2
    roads = [values.Road(0, 0, values.ROAD_WIDTH, values.LEVEL_GROUND_SIZE), *plan.roads]
    lamps = []
    for road in roads:
        along_x = road.yaw % 180 == 90
        kerb = road.width / 2 + 1.0
        for k in range(int(road.length // STREET_LIGHT_SPACING)):
            t = -road.length / 2 + STREET_LIGHT_SPACING * (k + 0.5)
            side = 1 if k % 2 else -1
            x, z = (road.x + t, road.z + side * kerb) if along_x else \
                (road.x + side * kerb, road.z + t)
            # The arm's local +x turned to point back across the road.
            yaw = (90 if side > 0 else -90) if along_x else (180 if side > 0 else 0)
            if abs(x) < half and abs(z) < half:
                lamps.append(((x, 0, z), yaw))
    glow = _lamp_glow(ids, palette)
    return [_street_lamp(ids, palette, glow, f"StreetLamp{k}", position, yaw)
            for k, (position, yaw) in enumerate(lamps, 1)]


def level_lights(ids, palette, level):
    """The level's sun, and at night its street lights."""
    lamps = _street_lamps(ids, palette, level) if LEVEL_PALETTES[level - 1] == "night" else []
    return [sun(ids, level), *lamps]
