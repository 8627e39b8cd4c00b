"""The looks of the garage vehicles and their wheels."""

from . import values
from .builder import SceneObject
from .shapes import solid

WHEEL_NAMES = ["WheelFL", "WheelFR", "WheelRL", "WheelRR"]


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


def garage_vehicle(ids, number, palette, name, *, spinning_wheels=False, active=True,
                   position=(0, 0, 0), tag=None, layer=None):
    """Garage vehicle NUMBER: painted body, light bar and four wheels."""
    body = values.VEHICLE_BODIES[number - 1]
    top = body_height(body) + body[1] / 2
    vehicle = SceneObject(ids, name, tag=tag, layer=layer, active=active, position=position)
    vehicle.adopt(
        solid(ids, "Body", "cube", palette[values.VEHICLE_PAINT[number - 1]],
              position=(0, body_height(body), 0), size=body),
        solid(ids, "LightBar", "cube", palette["light_bar"],
              position=(0, top + values.LIGHT_BAR_SIZE[1] / 2, 0), size=values.LIGHT_BAR_SIZE),
        *wheels(ids, palette, body, spinning=spinning_wheels),
    )
    return vehicle
