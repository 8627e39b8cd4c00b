"""The looks of the garage vehicles and their wheels.

A garage vehicle is its hull (VEHICLE_BODIES) over four wheels in dark arches, a cabin of
tinted glass under a painted roof (a tall hull has its windows set into it instead), lamps and
bumpers front and back, a side band in its trim colour, a light bar when it is a police
vehicle, and the extras of its kind. Its front is +z."""

from collections import namedtuple

from . import values
from .builder import SceneObject
from .shapes import solid

WHEEL_NAMES = ["WheelFL", "WheelFR", "WheelRL", "WheelRR"]
# Lifts a part laid on a face off it, so that the two never fight over the same pixels.
PROUD = 0.02
ROOF_THICKNESS = 0.08
# The light bar's lamps stand on a base this much over the roof.
LIGHT_BAR_BASE = 0.08

# The hull's box: its size and the heights of its underside and its top.
Hull = namedtuple("Hull", "width height length bottom top")
# Where the roof is: its height, the middle of its length along z, its length and width.
Roof = namedtuple("Roof", "top middle length width")


def wheel_positions(body):
    """Where the four wheels sit under a body of size BODY."""
    width, _, length = body
    radius = values.WHEEL_SIZE[1] / 2
    axle = length * values.WHEELBASE_FRACTION
    corners = [(-width / 2, axle), (width / 2, axle), (-width / 2, -axle), (width / 2, -axle)]
    return [(x, radius, z) for x, z in corners]


def wheels(ids, palette, body, *, spinning=False, layer=None):
    """Four wheels under a body of size BODY; showroom wheels carry a spinner."""
    result = []
    for name, position in zip(WHEEL_NAMES, wheel_positions(body)):
        wheel = solid(ids, name, "wheel", palette["tyre"], position=position,
                      size=values.WHEEL_SIZE, layer=layer)
        if spinning:
            wheel.add("WheelRotateScript1")
        result.append(wheel)
    return result


def body_height(body):
    """Height of the body's centre above the ground."""
    return values.WHEEL_SIZE[1] / 2 + body[1] / 2


class _Parts:
    """The painted pieces of one vehicle, in the order they are added."""

    def __init__(self, ids, palette):
        self._ids, self._palette, self.solids = ids, palette, []

    def add(self, name, colour, position, size, *, mesh="cube", yaw=None):
        euler = None if yaw is None else (0, yaw, 0)
        self.solids.append(solid(self._ids, name, mesh, self._palette[colour],
                                 position=position, size=size, euler=euler))


def _hull(parts, hull, look):
    width, height, length = hull.width, hull.height, hull.length
    middle = (hull.bottom + hull.top) / 2
    parts.add("Body", look.paint, (0, middle, 0), (width, height, length))
    # Closes the gap under the hull between the wheels, so it does not float.
    parts.add("Chassis", "trim_black", (0, hull.bottom - 0.1, 0),
              (width - 0.4, 0.2, length * 0.9))
    parts.add("Band", look.trim, (0, hull.bottom + height * 0.4, 0),
              (width + PROUD, height * 0.22, length * 0.5))


def _arches(parts, hull):
    """A dark well round the top of each wheel, so the wheels sit in the hull."""
    height = min(0.6, hull.height - 0.15)
    length = values.WHEEL_SIZE[1] + 0.3
    for name, (x, _, z) in zip(WHEEL_NAMES, wheel_positions((hull.width, 0, hull.length))):
        side = 1 if x > 0 else -1
        parts.add("Arch" + name[-2:], "trim_black",
                  (x + side * PROUD, hull.bottom + height / 2 - PROUD, z),
                  (0.06, height, length))


def _lamps(parts, hull):
    """Headlights, grille and bumper at the front; tail lights and bumper at the back."""
    front, back = hull.length / 2, -hull.length / 2
    # Just under the bonnet of a car; as low on a tall hull, under its windows.
    lamp_y = hull.bottom + min(0.65, hull.height - 0.2)
    lamp_x = hull.width / 2 - 0.32
    for side, suffix in ((-1, "L"), (1, "R")):
        parts.add("Headlight" + suffix, "headlight", (side * lamp_x, lamp_y, front + PROUD),
                  (0.42, 0.16, 0.06))
        parts.add("TailLight" + suffix, "tail_light", (side * lamp_x, lamp_y, back - PROUD),
                  (0.42, 0.16, 0.06))
    parts.add("Grille", "trim_black", (0, lamp_y - 0.04, front + PROUD),
              (hull.width * 0.35, 0.2, 0.05))
    for name, z in (("FrontBumper", front), ("RearBumper", back)):
        parts.add(name, "iron", (0, hull.bottom + 0.08, z), (hull.width + 0.06, 0.18, 0.2))


def _cabin(parts, hull, look):
    """Tinted glass all round under a painted roof, the windscreen and rear window sloping
    down onto the hull; a pillar in the middle parts the side windows."""
    cabin = look.cabin
    length = hull.length * cabin.length
    middle = hull.length * cabin.middle
    width = hull.width - 0.3
    centre_y = hull.top + cabin.height / 2
    parts.add("Cabin", "tinted_glass", (0, centre_y, middle), (width, cabin.height, length))
    parts.add("Roof", look.paint, (0, hull.top + cabin.height + ROOF_THICKNESS / 2, middle),
              (width + 0.06, ROOF_THICKNESS, length + 0.06))
    parts.add("Pillar", look.paint, (0, centre_y, middle), (width + PROUD, cabin.height, 0.14))
    # The wedge stands full height at +z: turned round it slopes forward off the cabin.
    front, back = middle + length / 2, middle - length / 2
    parts.add("Windscreen", "tinted_glass", (0, centre_y, front + cabin.front_slope / 2),
              (width, cabin.height, cabin.front_slope), mesh="wedge", yaw=180)
    parts.add("RearWindow", "tinted_glass", (0, centre_y, back - cabin.rear_slope / 2),
              (width, cabin.height, cabin.rear_slope), mesh="wedge")
    return Roof(hull.top + cabin.height + ROOF_THICKNESS, middle, length, width)


def _set_in_windows(parts, hull, height):
    """A tall hull's windows: the windscreen across its front, a window each side behind it
    and the rear windows, which the follow camera sees in play."""
    y = hull.top - 0.15 - height / 2
    front = hull.length / 2
    parts.add("Windscreen", "tinted_glass", (0, y, front + PROUD / 2),
              (hull.width - 0.3, height, 0.04))
    parts.add("RearWindows", "tinted_glass", (0, y, -front - PROUD / 2),
              (hull.width - 0.6, height, 0.04))
    side_length = min(1.4, hull.length * 0.28)
    parts.add("SideWindows", "tinted_glass", (0, y, front - 0.2 - side_length / 2),
              (hull.width + PROUD, height, side_length))


def _light_bar(parts, roof):
    """Red and blue lamps on a dark base across the roof."""
    width, height, depth = values.LIGHT_BAR_SIZE
    width = min(width, roof.width - 0.2)
    z = roof.middle + min(0.3, roof.length / 4)
    parts.add("LightBar", "trim_black", (0, roof.top + LIGHT_BAR_BASE / 2, z),
              (width, LIGHT_BAR_BASE, depth))
    lamp = (width / 2 - 0.04, height, depth - 0.06)
    lamp_y = roof.top + LIGHT_BAR_BASE + height / 2
    parts.add("LightBarRed", "light_bar", (-width / 4, lamp_y, z), lamp)
    parts.add("LightBarBlue", "light_bar_blue", (width / 4, lamp_y, z), lamp)


def _spoiler(parts, hull, roof, *, height=0.25, chord=0.35):
    z = -hull.length / 2 + chord / 2 + 0.1
    parts.add("Spoiler", "trim_black", (0, hull.top + height, z), (hull.width - 0.1, 0.06, chord))
    for side, suffix in ((-1, "L"), (1, "R")):
        parts.add("SpoilerPost" + suffix, "trim_black",
                  (side * (hull.width / 2 - 0.45), hull.top + height / 2, z), (0.08, height, 0.1))


def _wing(parts, hull, roof):
    _spoiler(parts, hull, roof, height=0.42, chord=0.5)


def _push_bar(parts, hull, roof):
    """A dark frame before the front bumper."""
    z = hull.length / 2 + 0.22
    parts.add("PushBar", "trim_black", (0, hull.bottom + 0.35, z), (hull.width * 0.6, 0.1, 0.1))
    for side, suffix in ((-1, "L"), (1, "R")):
        parts.add("PushBarPost" + suffix, "trim_black",
                  (side * hull.width * 0.22, hull.bottom + 0.25, z), (0.1, 0.6, 0.1))


def _roof_rails(parts, hull, roof):
    for side, suffix in ((-1, "L"), (1, "R")):
        parts.add("RoofRail" + suffix, "iron", (side * (roof.width / 2 - 0.08), roof.top + 0.06,
                                                roof.middle), (0.08, 0.12, roof.length * 0.85))


def _spare_wheel(parts, hull, roof):
    parts.add("SpareWheel", "tyre", (0, (hull.bottom + hull.top) / 2, -hull.length / 2 - 0.2),
              values.WHEEL_SIZE, mesh="wheel", yaw=90)


def _hood_scoop(parts, hull, roof):
    parts.add("HoodScoop", "trim_black", (0, hull.top + 0.06, hull.length * 0.28),
              (0.6, 0.12, 0.8))


def _racing_stripe(parts, hull, roof):
    """Twin stripes from nose to tail over the hull."""
    for side, suffix in ((-1, "L"), (1, "R")):
        parts.add("RacingStripe" + suffix, "stripe_red",
                  (side * 0.22, (hull.bottom + hull.top) / 2, 0),
                  (0.28, hull.height + PROUD, hull.length + PROUD))


def _antenna(parts, hull, roof):
    parts.add("Antenna", "trim_black",
              (roof.width / 2 - 0.2, roof.top + 0.6, roof.middle - roof.length / 2 + 0.2),
              (0.05, 1.2, 0.05), mesh="cylinder")


def _armour(parts, hull, roof):
    """Steel plates along both sides and a roof hatch."""
    for y in (hull.bottom + hull.height * 0.25, hull.top - hull.height * 0.3):
        parts.add("ArmourPlate", "steel", (0, y, -0.2), (hull.width + 2 * PROUD, 0.14,
                                                           hull.length * 0.7))
    parts.add("Hatch", "steel", (0, hull.top + 0.06, -hull.length * 0.2), (0.8, 0.12, 0.8))


def _van_windows(parts, hull, roof):
    _set_in_windows(parts, hull, 0.55)


def _slit_windows(parts, hull, roof):
    _set_in_windows(parts, hull, 0.28)


# The parts a kind of vehicle adds to its hull and roof, by the names VEHICLE_LOOKS use.
EXTRAS = {
    "van_windows": _van_windows, "slit_windows": _slit_windows, "spoiler": _spoiler,
    "wing": _wing, "push_bar": _push_bar, "roof_rails": _roof_rails,
    "spare_wheel": _spare_wheel, "hood_scoop": _hood_scoop, "racing_stripe": _racing_stripe,
    "antenna": _antenna, "armour": _armour,
}


def _look(ids, palette, number):
    """The painted pieces of garage vehicle NUMBER, wheels aside."""
    look = values.VEHICLE_LOOKS[number - 1]
    width, height, length = values.VEHICLE_BODIES[number - 1]
    bottom = values.WHEEL_SIZE[1] / 2
    hull = Hull(width, height, length, bottom, bottom + height)
    parts = _Parts(ids, palette)
    _hull(parts, hull, look)
    _arches(parts, hull)
    _lamps(parts, hull)
    roof = _cabin(parts, hull, look) if look.cabin else Roof(hull.top, 0, length, width)
    for extra in look.extras:
        EXTRAS[extra](parts, hull, roof)
    if look.police:
        _light_bar(parts, roof)
    return parts.solids


def height_of(number):
    """How tall garage vehicle NUMBER stands on its wheels, to the top of its light bar."""
    look = values.VEHICLE_LOOKS[number - 1]
    top = values.WHEEL_SIZE[1] / 2 + values.VEHICLE_BODIES[number - 1][1]
    if look.cabin:
        top += look.cabin.height + ROOF_THICKNESS
    return top + (LIGHT_BAR_BASE + values.LIGHT_BAR_SIZE[1] if look.police else 0)


def garage_vehicle(ids, number, palette, name, *, spinning_wheels=False, active=True,
                   position=(0, 0, 0), yaw=None, tag=None, layer=None):
    """Garage vehicle NUMBER: its look and four wheels."""
    vehicle = SceneObject(ids, name, tag=tag, layer=layer, active=active, position=position,
                          euler=None if yaw is None else (0, yaw, 0))
    body = values.VEHICLE_BODIES[number - 1]
    return vehicle.adopt(*_look(ids, palette, number),
                         *wheels(ids, palette, body, spinning=spinning_wheels))
