"""The robot-car's own controls: the transform buttons of both forms, and the robot's grenade
button with its count, its two jumps and its walk pad. Each button is one of the game
buttons, so it hides with them."""

from collections import namedtuple

from . import hud, layout, robot
from .builder import call
from .widgets import label, panel, thumb_button, thumb_hold_button, thumb_stick

CONTROLLER = "TransformationControllerScript"
WALKER = "WalkingBody"
RoboControls = namedtuple("RoboControls", "car robo buttons")


def _pad_button(robo, ids, name, icon, operation, value, rect):
    return thumb_hold_button(ids, name, icon, [call(robo, WALKER, operation, value)],
                             [call(robo, WALKER, operation, 0.0)], rect=rect)


def _walk_controls(ids, robo):
    """Walk and turn, held, under the left thumb: the pad's buttons, or the stick in their
    place as the settings say."""
    walk = panel(ids, "WalkPad",
                 _pad_button(robo, ids, "WalkForward", "icon_up", "SetWalkInput", 1.0,
                             hud.WALK_FORWARD),
                 _pad_button(robo, ids, "WalkBack", "icon_down", "SetWalkInput", -1.0,
                             hud.WALK_BACK),
                 rect=hud.WALK_PAD)
    turn = panel(ids, "TurnPad",
                 _pad_button(robo, ids, "TurnLeft", "icon_turn_left", "SetTurnInput", -1.0,
                             hud.TURN_LEFT),
                 _pad_button(robo, ids, "TurnRight", "icon_turn_right", "SetTurnInput", 1.0,
                             hud.TURN_RIGHT),
                 rect=hud.TURN_PAD)
    walk_pad = panel(ids, "WalkButtons", walk, turn, alternative=True)
    stick = thumb_stick(ids, "WalkStick", [call(robo, WALKER, "SetTurnInput", 0.0)],
                        [call(robo, WALKER, "SetWalkInput", 0.0)], active=False,
                        rect=hud.STICK, alternative=True)
    walking = panel(ids, "WalkControls", walk_pad, stick).add(
        "StickOrButtons", Buttons=walk_pad.id, Stick=stick.id)
    return walking


def build(ids, transformation, player):
    """The buttons for the car's control group and for the robot's; arms the robot's
    grenades with the count shown here."""
    robo = player.robo
    # The transformation's sound sits on the controller's object.
    transform_sound = call(transformation, "AudioSource", "Play")
    to_robot = thumb_button(ids, "ToRobotButton", "icon_robot",
                            call(transformation, CONTROLLER, "vehicleToRoboClick"),
                            transform_sound, rect=hud.TRANSFORM)
    to_car = thumb_button(ids, "ToCarButton", "icon_car",
                          call(transformation, CONTROLLER, "roboToVehicleClick"),
                          transform_sound, rect=hud.TRANSFORM)
    # The count is the one word an icon cannot say.
    counter = label(ids, "GrenadeCount", str(robot.GRENADE_COUNT), rect=hud.GRENADE_COUNT,
                    size=layout.SMALL_TEXT)
    grenade = thumb_button(ids, "GrenadeButton", "icon_grenade",
                           call(robo, robot.HANDLER, "GrenadeClick"),
                           rect=hud.GRENADE).adopt(counter)
    jumps = [thumb_button(ids, "JumpButton", "icon_jump",
                          call(robo, robot.HANDLER, "JumPClick", 1), rect=hud.JUMP),
             thumb_button(ids, "FlipButton", "icon_flip",
                          call(robo, robot.HANDLER, "JumPClick", 2), rect=hud.FLIP)]
    walking = _walk_controls(ids, robo)
    robot.arm_grenades(robo, player.grenade_hand, player.jump_effect, counter)
    buttons = [to_robot, to_car, grenade, *jumps, walking]
    return RoboControls(car=[to_robot], robo=[to_car, grenade, *jumps, walking],
                        buttons=buttons)
