"""Each level's light: where the sun stands and its colour, the light of the sky above and of
the ground below, the sky's own colours and the fog, in three palettes: day, dusk and night.
Every level's world carries its own sun, which lights what lies within its reach (levels stand
side by side); at night the street lamps (dressing.py) light the streets."""

from collections import namedtuple

from . import values
from .builder import SceneObject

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


def lamp_glow(ids, palette):
    """The lamps' heads shine with their own light, whatever the moon gives them."""
    material = SceneObject(ids, "LampGlowMaterial")
    material.add("Material", color=list(STREET_LIGHT_COLOUR), emission=list(STREET_LIGHT_COLOUR))
    palette.root.adopt(material)
    return material


def street_light(head):
    """HEAD, a lamp's head, lights a pool under it."""
    return head.add("PointLight", color=[c * STREET_LIGHT_STRENGTH for c in STREET_LIGHT_COLOUR],
                    range=STREET_LIGHT_RANGE)


def at_night(level):
    """Whether the level's lamps are lit (the street lamps are props: dressing.py)."""
    return LEVEL_PALETTES[level - 1] == "night"


def level_lights(ids, level):
    """The level's sun."""
    return [sun(ids, level)]
