"""The robot-car's own controls: the transform buttons of both forms (and the robot's
grenade, jump and walk). Each is one of the game buttons, so it hides with them."""

from collections import namedtuple

from .builder import call
from .widgets import button

CONTROLLER = "TransformationControllerScript"
RoboControls = namedtuple("RoboControls", "car robo")


def build(ids, transformation):
    """The buttons for the car's control group and for the robot's."""
    to_robot = button(ids, "ToRobotButton", "Robot",
                      call(transformation, CONTROLLER, "vehicleToRoboClick"))
    to_car = button(ids, "ToCarButton", "Car",
                    call(transformation, CONTROLLER, "roboToVehicleClick"))
    return RoboControls(car=[to_robot], robo=[to_car])
