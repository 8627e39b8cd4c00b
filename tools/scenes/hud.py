"""Where the game's own controls sit during play, on the 1280 x 720 reference screen.

Top bar: health and level top-left, kills top-centre, minimap and pause top-right. The thumb
controls sit in arcs around each thumb at the lower corners: the left steers the car or walks
the robot, the right drives, fires and jumps. Both forms transform from the same place."""

from .layout import BOTTOM, BOTTOM_LEFT, BOTTOM_RIGHT, CENTRE, LEFT, RIGHT, TOP, TOP_LEFT
from .layout import TOP_RIGHT, box

# The active form's icon, and its health beside it.
FORM_ICON = box(TOP_LEFT, 24, 14, 52, 52)
HEALTH_BAR = box(TOP_LEFT, 84, 24, 280, 34)
LEVEL_TEXT = box(TOP_LEFT, 30, 70, 320, 40)
KILL_TEXT = box(TOP, 0, 16, 240, 60)
TIME_TEXT = box(TOP, 0, 80, 240, 40)
# Left of the pause button and clear of the thumb column under it.
MINIMAP = box(TOP_RIGHT, -160, 12, 176, 176)
PAUSE = box(TOP_RIGHT, -24, 16, 100, 100)
# Shown while the intro plays and the game buttons are hidden.
SKIP = box(TOP_RIGHT, -24, 230, 180, 84)


def _thumb(corner, side, bottom, across):
    """A round thumb control ACROSS wide, SIDE in from the screen's side edge and BOTTOM up
    from its foot, at the lower CORNER."""
    x = -side if corner == BOTTOM_RIGHT else side
    return box(corner, x, -bottom, across, across)


# Often-pressed controls are at least 13 % of the screen's short side across at the smallest
# button size (104 reference pixels at 90 %), the main one of each thumb larger. Under the
# right thumb a column climbs the side and a row runs along the foot, so nothing stands in
# the middle half of the screen's width above its lowest 30 %, even at 120 % on a 4:3 screen.
MAIN_ACROSS, OFTEN_ACROSS, RARE_ACROSS, STICK_ACROSS = 116, 104, 72, 176
CORNER = _thumb(BOTTOM_RIGHT, 20, 20, MAIN_ACROSS)
ROW_1 = _thumb(BOTTOM_RIGHT, 144, 24, OFTEN_ACROSS)
ROW_2 = _thumb(BOTTOM_RIGHT, 256, 24, OFTEN_ACROSS)
COLUMN_1 = _thumb(BOTTOM_RIGHT, 26, 144, OFTEN_ACROSS)
COLUMN_2 = _thumb(BOTTOM_RIGHT, 26, 256, OFTEN_ACROSS)
COLUMN_3 = _thumb(BOTTOM_RIGHT, 26, 368, OFTEN_ACROSS)

# The robot fires from the corner with rocket and grenade beside it, jumps and transforms
# just above; the car's pedals take the corner and the row, its gun and transform above.
FIRE, ROCKET, GRENADE = CORNER, ROW_1, ROW_2
JUMP, TRANSFORM, FLIP = COLUMN_1, COLUMN_2, COLUMN_3
ACCELERATOR, BRAKE, CAR_FIRE = CORNER, ROW_1, COLUMN_1
# The count of grenades left, along the foot of the grenade button.
GRENADE_COUNT = box(BOTTOM, 0, -2, 80, 32)

# The car's steering under the left thumb: a pair of buttons that moves as one (a mirrored
# layout keeps left on the left), or the stick in its place. The switch between steering and
# tilt and the reset are small and higher up, out of the thumb's way.
STEERING = box(BOTTOM_LEFT, 20, -20, 2 * MAIN_ACROSS + 8, MAIN_ACROSS)
STEER_LEFT = box(LEFT, 0, 0, MAIN_ACROSS, MAIN_ACROSS)
STEER_RIGHT = box(RIGHT, 0, 0, MAIN_ACROSS, MAIN_ACROSS)
STICK = _thumb(BOTTOM_LEFT, 20, 20, STICK_ACROSS)
STEER_SWITCH = _thumb(BOTTOM_LEFT, 24, 300, RARE_ACROSS)
RESET = _thumb(BOTTOM_LEFT, 112, 300, RARE_ACROSS)
SPEED = box(BOTTOM, 0, -24, 200, 90)

# The robot's walk pad: forward over back in the corner, the turns as a pair along the foot
# (each pair keeps its order in a mirrored layout).
WALK_ACROSS = 108
WALK_PAD = box(BOTTOM_LEFT, 20, -20, WALK_ACROSS, 2 * WALK_ACROSS + 8)
WALK_FORWARD = box(TOP, 0, 0, WALK_ACROSS, WALK_ACROSS)
WALK_BACK = box(BOTTOM, 0, 0, WALK_ACROSS, WALK_ACROSS)
TURN_PAD = box(BOTTOM_LEFT, 20 + WALK_ACROSS + 8, -20, 2 * WALK_ACROSS + 8, WALK_ACROSS)
TURN_LEFT = box(LEFT, 0, 0, WALK_ACROSS, WALK_ACROSS)
TURN_RIGHT = box(RIGHT, 0, 0, WALK_ACROSS, WALK_ACROSS)

BANNER = box(TOP, 0, 150, 720, 120)
END_DIALOG = box(CENTRE, 0, 0, 760, 500)
