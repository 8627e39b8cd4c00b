"""The robot-car's own controls: the transform buttons of both forms, and the robot's grenade
button with its count, its two jumps and its walk pad. Each button is one of the game
buttons, so it hides with them."""

from collections import namedtuple

from . import hud, layout, robot
from .builder import call
from .widgets import button, hold_button, label, panel

CONTROLLER = "TransformationControllerScript"
WALKER = "WalkingBody"
RoboControls = namedtuple("RoboControls", "car robo buttons")


def _pad_button(robo, ids, name, caption, operation, value, rect):
    return hold_button(ids, name, caption, [call(robo, WALKER, operation, value)],
                       [call(robo, WALKER, operation, 0.0)], rect=rect,
                       text_size=layout.BODY_TEXT)


def _walk_pad(ids, robo):
    """Walk and turn, held: under the left thumb."""
    return [_pad_button(robo, ids, "WalkForward", "Forward", "SetWalkInput", 1.0,
                        hud.WALK_FORWARD),
            _pad_button(robo, ids, "WalkBack", "Back", "SetWalkInput", -1.0, hud.WALK_BACK),
            _pad_button(robo, ids, "TurnLeft", "Left", "SetTurnInput", -1.0, hud.TURN_LEFT),
            _pad_button(robo, ids, "TurnRight", "Right", "SetTurnInput", 1.0, hud.TURN_RIGHT)]


def build(ids, transformation, player):
    """The buttons for the car's control group and for the robot's; arms the robot's
    grenades with the count shown here."""
    robo = player.robo
    # The transformation's sound sits on the controller's object.
    transform_sound = call(transformation, "AudioSource", "Play")
    to_robot = button(ids, "ToRobotButton", "Robot",
                      call(transformation, CONTROLLER, "vehicleToRoboClick"), transform_sound,
                      rect=hud.TRANSFORM)
    to_car = button(ids, "ToCarButton", "Car",
                    call(transformation, CONTROLLER, "roboToVehicleClick"), transform_sound,
                    rect=hud.TRANSFORM)
    counter = label(ids, "GrenadeCount", str(robot.GRENADE_COUNT), rect=hud.GRENADE_COUNT,
                    size=layout.SMALL_TEXT)
    grenade = button(ids, "GrenadeButton", "Grenade",
                     call(robo, robot.HANDLER, "GrenadeClick"), rect=hud.GRENADE,
                     text_size=layout.BODY_TEXT).adopt(counter)
    jumps = [button(ids, "JumpButton", "Jump", call(robo, robot.HANDLER, "JumPClick", 1),
                    rect=hud.JUMP),
             button(ids, "FlipButton", "Flip", call(robo, robot.HANDLER, "JumPClick", 2),
                    rect=hud.FLIP)]
    pad = _walk_pad(ids, robo)
    robot.arm_grenades(robo, player.grenade_hand, player.jump_effect, counter)
    buttons = [to_robot, to_car, grenade, *jumps, *pad]
    return RoboControls(car=[to_robot],
                        robo=[to_car, grenade, *jumps, panel(ids, "WalkPad", *pad, rect=hud.WALK_PAD)],
                        buttons=buttons)
