"""Where the game's own controls sit during play, on the 1280 x 720 reference screen.

Top bar: health and level top-left, kills top-centre, minimap and pause top-right. The right
thumb has fire and transform over the corner, which the car's pedals take (accelerator in the
corner, brake beside it); the robot jumps from that corner instead, with rocket, grenade and
flip beside it. The left thumb steers the car or walks the robot on its pad. Both forms fire
and transform from the same places."""

from .layout import BOTTOM, BOTTOM_LEFT, BOTTOM_RIGHT, CENTRE, LEFT, RIGHT, TOP, TOP_LEFT
from .layout import TOP_RIGHT, box

HEALTH_BAR = box(TOP_LEFT, 30, 24, 360, 34)
LEVEL_TEXT = box(TOP_LEFT, 30, 70, 320, 40)
KILL_TEXT = box(TOP, 0, 16, 240, 60)
TIME_TEXT = box(TOP, 0, 80, 240, 40)
MINIMAP = box(TOP_RIGHT, -140, 16, 190, 190)
PAUSE = box(TOP_RIGHT, -24, 16, 100, 100)
# Shown while the intro plays and the game buttons are hidden.
SKIP = box(TOP_RIGHT, -24, 230, 180, 84)

FIRE = box(BOTTOM_RIGHT, -40, -250, 150, 150)
TRANSFORM = box(BOTTOM_RIGHT, -210, -250, 150, 150)
ROCKET = box(BOTTOM_RIGHT, -210, -40, 150, 150)
JUMP = box(BOTTOM_RIGHT, -40, -40, 150, 150)
FLIP = box(BOTTOM_RIGHT, -380, -250, 150, 150)
GRENADE = box(BOTTOM_RIGHT, -380, -40, 150, 150)
# The count of grenades left, along the foot of the grenade button.
GRENADE_COUNT = box(BOTTOM, 0, -6, 140, 36)

# The car's pedals take the right-hand corner, its steering the left; the switch between
# steering buttons and tilt, and the reset, sit over the steering; the speed between the thumbs.
ACCELERATOR = box(BOTTOM_RIGHT, -40, -40, 150, 150)
BRAKE = box(BOTTOM_RIGHT, -210, -40, 150, 150)
# The steering buttons move as one, so a mirrored layout keeps left on the left.
STEERING = box(BOTTOM_LEFT, 30, -40, 360, 150)
STEER_LEFT = box(LEFT, 0, 0, 170, 150)
STEER_RIGHT = box(RIGHT, 0, 0, 170, 150)
STEER_SWITCH = box(BOTTOM_LEFT, 30, -220, 170, 90)
RESET = box(BOTTOM_LEFT, 220, -220, 170, 90)
SPEED = box(BOTTOM, 0, -40, 220, 96)

# The robot's walk pad: forward and back over each other, turns either side.
WALK_PAD = box(BOTTOM_LEFT, 30, -30, 390, 330)
WALK_FORWARD = box(TOP, 0, 0, 130, 110)
WALK_BACK = box(BOTTOM, 0, 0, 130, 110)
TURN_LEFT = box(LEFT, 0, 0, 130, 110)
TURN_RIGHT = box(RIGHT, 0, 0, 130, 110)

BANNER = box(TOP, 0, 150, 720, 120)
END_DIALOG = box(CENTRE, 0, 0, 760, 500)
