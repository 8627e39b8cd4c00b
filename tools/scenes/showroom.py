"""The garage's 3D showroom: ten vehicles on markers, spinning wheels, the gliding camera.

Everything here starts up before the garage, which sets what the camera and the spinners
reset at their own start-up."""

import math
from collections import namedtuple

from . import values
from .builder import SceneObject
from .shapes import camera, solid
from .vehicles import garage_vehicle, height_of

Showroom = namedtuple("Showroom", "root camera models")


def _facing_the_camera(number):
    """The vehicle's turn: its front three-quarters toward where the camera comes to it."""
    x, z = values.SHOWROOM_CAMERA_SIDES[0 if number == 1 else 1]
    return math.degrees(math.atan2(x, z)) + values.SHOWROOM_VEHICLE_TURN


def build(ids, palette):
    markers, models = [], []
    plinth_height = values.PLINTH_SIZE[1]
    for number in range(1, values.VEHICLE_COUNT + 1):
        x = (number - 1) * values.SHOWROOM_MARKER_SPACING
        # The marker is what the camera looks at; the plinth and the vehicle stand below it.
        look_height = plinth_height + height_of(number) / 2
        floor_under_marker = -look_height
        model = garage_vehicle(ids, number, palette, f"Vehicle{number}", spinning_wheels=True,
                               position=(0, floor_under_marker + plinth_height, 0),
                               yaw=round(_facing_the_camera(number), 2))
        plinth = solid(ids, "Plinth", "cylinder", palette["plinth"],
                       position=(0, floor_under_marker + plinth_height / 2, 0),
                       size=values.PLINTH_SIZE)
        marker = SceneObject(ids, f"Marker{number}",
                             position=(x, values.SHOWROOM_FLOOR_HEIGHT + look_height, 0))
        markers.append(marker.adopt(plinth, model))
        models.append(model)

    thickness = values.SHOWROOM_FLOOR_SIZE[1]
    floor = solid(ids, "Floor", "cube", palette["showroom_floor"],
                  position=(markers[-1].position[0] / 2,
                            values.SHOWROOM_FLOOR_HEIGHT - thickness / 2, 0),
                  size=values.SHOWROOM_FLOOR_SIZE)

    showroom_camera = camera(ids, "ShowroomCamera", (values.SHOWROOM_CAMERA_START, None),
                             main=True)
    end_markers = {f"endMarker{n}": markers[n].id for n in range(1, values.VEHICLE_COUNT)}
    showroom_camera.add("MoveCamera", startMarker=markers[0].id,
                        speed=values.SHOWROOM_CAMERA_SPEED, **end_markers)

    root = SceneObject(ids, "Showroom").adopt(floor, *markers, showroom_camera)
    return Showroom(root, showroom_camera, models)
