"""Every tuned number of the scenes. Per-level and per-vehicle lists hold level or vehicle N
at index N - 1."""

from collections import namedtuple

LEVEL_COUNT = 10
VEHICLE_COUNT = 10

# --- Missions ---------------------------------------------------------------------------

# Kills that win each level; they rise gently.
LEVEL_KILLS = [5, 6, 7, 8, 9, 10, 11, 12, 14, 16]
# Enemies placed in each level and released one per kill; the rest come from the templates.
LEVEL_PLACED_ENEMIES = [3, 4, 4, 5, 5, 6, 6, 7, 8, 8]
# Allied soldiers fighting beside the player.
LEVEL_SOLDIERS = [0, 0, 0, 0, 0, 2, 0, 3, 2, 2]
# Shown as the level's time; nothing counts it down yet.
LEVEL_TIME_SECONDS = [180, 200, 220, 240, 260, 280, 300, 330, 360, 420]
# Kinds of the placed enemies, taken in turn.
LEVEL_ENEMY_MIX = [
    ["gunner"],
    ["gunner", "chaser"],
    ["gunner"],
    ["camel", "gunner"],
    ["chaser", "gunner"],
    ["gunner"],
    ["camel", "chaser"],
    ["tank"],
    ["gunner", "chaser", "camel", "tank"],
    ["tank", "chaser", "gunner", "camel"],
]
# The two extra-enemy templates: the first extra is an AIPrefab2, then they alternate.
EnemyTemplate = namedtuple("EnemyTemplate", "name kind")
AI_PREFAB_1 = EnemyTemplate("EnemyGunner", "gunner")
AI_PREFAB_2 = EnemyTemplate("EnemyChaser", "chaser")

# Levels stand side by side along x, far beyond every cull distance of each other.
LEVEL_SPACING = 500
LEVEL_GROUND_SIZE = 200
# Player start of each level, local to the level's origin: x, z, facing (degrees about y).
SPAWN_POINTS = [
    (0, -80, 0),
    (-10, -85, 0),
    (-8, -90, 0),
    (0, -80, 0),
    (6, -75, 0),
    (0, -90, 0),
    (-5, -85, 0),
    (0, -80, 0),
    (0, -85, 0),
    (0, -90, 0),
]
SPAWN_HEIGHT = 0.5
# Placed enemies stand ahead of the spawn, alternating left and right of the street.
ENEMY_FIRST_DISTANCE = 30
ENEMY_SPACING = 14
ENEMY_SIDE_OFFSET = 12
# Soldiers stand beside the spawn, a little ahead.
SOLDIER_FIRST_DISTANCE = 8
SOLDIER_SPACING = 4
SOLDIER_SIDE_OFFSET = 5

# The intro fly-over ends in the objective dialog.
INTRO_SECONDS = 6.0
# The countdown takes three one-second steps; the level turns on as it ends.
LEVEL_START_DELAY = 3.0

# --- Garage -----------------------------------------------------------------------------

VEHICLE_NAMES = [
    "Patrol Cruiser", "Interceptor", "City Hatch", "Highway Hunter", "Riot Van",
    "Desert Ranger", "Armoured Truck", "Night Stalker", "Turbo Enforcer", "Titan Commander",
]
# Purchase prices of vehicles 2 to 10 (vehicle 1 is always owned).
VEHICLE_PRICES = [1000, 1500, 2200, 3000, 4000, 5200, 6500, 8000, 10000]
UPGRADE_PRICES = [300, 400, 500, 650, 800, 1000, 1200, 1500, 1800, 2200]
BASE_SPEEDS_KMH = [120, 130, 140, 150, 160, 170, 180, 195, 210, 230]
UPGRADED_SPEEDS_KMH = [140, 150, 160, 172, 184, 196, 208, 224, 240, 265]
# Body colour and size (width, height, length) of each garage vehicle.
VEHICLE_PAINT = [
    "police_blue", "police_white", "police_blue", "police_white", "police_navy",
    "sand", "police_navy", "night_black", "police_blue", "police_white",
]
VEHICLE_BODIES = [
    (2.0, 0.9, 4.4), (1.9, 0.8, 4.6), (1.8, 1.0, 3.8), (2.0, 0.8, 4.8), (2.2, 1.8, 5.0),
    (2.2, 1.2, 4.6), (2.4, 1.6, 5.6), (2.0, 0.8, 4.6), (1.9, 0.7, 4.4), (2.5, 1.4, 5.4),
]
WHEEL_SIZE = (0.35, 0.9, 0.9)
LIGHT_BAR_SIZE = (1.2, 0.2, 0.4)
# Wheels sit this fraction of the body length ahead of and behind its middle.
WHEELBASE_FRACTION = 0.32

# Showroom: the vehicles stand on markers in a row along x; the camera keeps to height -0.5.
SHOWROOM_MARKER_SPACING = 12
SHOWROOM_FLOOR_HEIGHT = -1.3
SHOWROOM_CAMERA_SPEED = 0.08
# Where the camera stands before its first glide: beside vehicle 1.
SHOWROOM_CAMERA_START = (1, -0.5, -7)
SHOWROOM_FLOOR_SIZE = (140, 1, 40)
PLINTH_SIZE = (6, 0.2, 6)

# --- Cash chest -------------------------------------------------------------------------

# Minutes between two slot unlocks.
CHEST_WAIT_MINUTES = 60.0
# What each of the seven slots pays; None pays a vehicle.
CHEST_SLOT_PAYOUTS = [100, 150, 200, 300, 400, 600, None]
CHEST_BLINK_SECONDS = 0.6

# --- Free drive -------------------------------------------------------------------------

FREE_DRIVE_START = (0, 0.5, -80)
FREE_DRIVE_HURDLES = [3, 4, 4, 5, 5, 6, 6, 7, 8, 8]
HURDLE_FIRST_DISTANCE = 25
HURDLE_SPACING = 18
HURDLE_SIDE_OFFSET = 4
HURDLE_SIZE = (3, 1.2, 1)
FINISH_DISTANCE = 170
FINISH_GATE_SIZE = (20, 6, 1)
FOLLOW_CAMERA_DISTANCE = 8.0
FOLLOW_CAMERA_HEIGHT = 3.0

# --- Cameras ----------------------------------------------------------------------------

CAMERA_FIELD_OF_VIEW = 60.0
CAMERA_FAR_CLIP = 600.0
# Offsets from the player's robot-car: position, then euler angles in degrees.
MAIN_CAMERA_VIEW = ((0, 4, -9), (15, 0, 0))
INTRO_CAMERA_VIEW = ((0, 30, -45), (30, 0, 0))
# Countdown cameras 1 to 3: front left, right side, high behind.
COUNTDOWN_CAMERA_VIEWS = [
    ((-6, 2, 8), (10, 145, 0)),
    ((8, 1.5, 0), (5, -90, 0)),
    ((0, 7, -12), (25, 0, 0)),
]

# --- Look -------------------------------------------------------------------------------

COLOURS = {
    "police_blue": (0.10, 0.30, 0.85),
    "police_navy": (0.06, 0.12, 0.40),
    "police_white": (0.95, 0.95, 0.97),
    "night_black": (0.08, 0.08, 0.10),
    "light_bar": (0.90, 0.10, 0.10),
    "tyre": (0.12, 0.12, 0.12),
    "charred": (0.20, 0.18, 0.16),
    "enemy_orange": (1.00, 0.45, 0.10),
    "enemy_red": (0.85, 0.15, 0.10),
    "enemy_amber": (1.00, 0.70, 0.15),
    "enemy_crimson": (0.60, 0.05, 0.10),
    "soldier": (0.35, 0.45, 0.60),
    "hazard": (1.00, 0.80, 0.10),
    "finish": (0.20, 0.85, 0.35),
    "asphalt": (0.30, 0.31, 0.33),
    "concrete": (0.60, 0.61, 0.63),
    "city_grey": (0.55, 0.57, 0.60),
    "glass": (0.45, 0.60, 0.70),
    "brick": (0.62, 0.38, 0.30),
    "sand": (0.86, 0.76, 0.55),
    "rock": (0.55, 0.48, 0.40),
    "grass": (0.35, 0.55, 0.30),
    "water": (0.20, 0.45, 0.70),
    "container_red": (0.75, 0.20, 0.15),
    "container_blue": (0.15, 0.35, 0.65),
    "container_green": (0.20, 0.55, 0.30),
    "steel": (0.45, 0.47, 0.50),
    "olive": (0.40, 0.42, 0.25),
    "night_ground": (0.12, 0.13, 0.18),
    "night_tower": (0.18, 0.20, 0.28),
    "window_light": (0.95, 0.85, 0.45),
    "scrap": (0.42, 0.36, 0.32),
    "showroom_floor": (0.85, 0.86, 0.90),
    "plinth": (0.25, 0.27, 0.32),
}

# A placeholder enemy: mesh, paint and size.
EnemyKind = namedtuple("EnemyKind", "mesh paint size")
ENEMY_KINDS = {
    "gunner": EnemyKind("cylinder", "enemy_orange", (1.6, 2.4, 1.6)),
    "chaser": EnemyKind("cube", "enemy_red", (1.4, 2.6, 1.4)),
    "camel": EnemyKind("cube", "enemy_amber", (1.2, 2.0, 2.6)),
    "tank": EnemyKind("cube", "enemy_crimson", (3.0, 1.6, 4.0)),
}
# Points on an enemy, in its own units: what missiles home on, what soldiers look at.
ENEMY_TARGET_POINT = (0, 0.1, 0)
ENEMY_LOOK_POINT = (0, 0.4, 0)
SOLDIER_SIZE = (0.8, 1.8, 0.8)

# The player's robot-car. Skins: set 1 for levels 1, 4, 7, 10, set 2 for 2, 5, 8, set 3 for 3, 6, 9.
CAR_SKINS = ["PoliceCarBlue", "PoliceCarWhite", "PoliceCarStripe"]
ROBO_SKINS = ["PoliceRoboBlue", "PoliceRoboWhite", "PoliceRoboStripe"]
ROBOCAR_BODY = (2.1, 1.0, 4.6)
ROBOCAR_AIM_POINT = (0, 1.2, 2.5)
ROBO_AIM_POINT = (0, 2.6, 1.5)
# Robot parts: name, paint ("skin" for the level's skin), centre, size.
ROBO_PARTS = [
    ("Torso", "skin", (0, 2.2, 0), (1.6, 1.6, 1.0)),
    ("Head", "police_white", (0, 3.4, 0), (0.8, 0.7, 0.8)),
    ("Legs", "police_navy", (0, 0.7, 0), (1.2, 1.4, 0.8)),
]

# A box of a level's world: centre x and z (local to the level), size, paint, height of its base.
Block = namedtuple("Block", "x z width height depth paint base", defaults=[0])
LevelLook = namedtuple("LevelLook", "setting ground road blocks")
LEVEL_LOOKS = [
    LevelLook("Downtown", "city_grey", "asphalt", [
        Block(-28, -20, 18, 30, 18, "concrete"), Block(28, -20, 18, 22, 18, "brick"),
        Block(-28, 30, 18, 42, 18, "glass"), Block(28, 30, 18, 26, 18, "concrete"),
    ]),
    LevelLook("Harbour", "concrete", "asphalt", [
        Block(-20, -10, 12, 3, 3, "container_red"), Block(-20, -6, 12, 3, 3, "container_blue"),
        Block(22, 20, 12, 3, 3, "container_green"), Block(22, 20, 12, 3, 3, "container_red", 3),
        Block(30, 55, 3, 28, 3, "hazard"), Block(0, 90, 200, 0.2, 20, "water"),
    ]),
    LevelLook("Highway", "grass", "asphalt", [
        Block(0, -10, 60, 1.5, 10, "concrete", 7), Block(-25, -10, 3, 7, 3, "concrete"),
        Block(25, -10, 3, 7, 3, "concrete"), Block(0, 50, 60, 1.5, 10, "concrete", 7),
        Block(0, 90, 30, 6, 4, "hazard"),
    ]),
    LevelLook("Desert outpost", "sand", "sand", [
        Block(-35, 0, 30, 14, 60, "rock"), Block(35, 10, 30, 18, 60, "rock"),
        Block(0, 60, 24, 4, 1.5, "brick"), Block(-12, 70, 6, 8, 6, "sand"),
    ]),
    LevelLook("Factory", "concrete", "asphalt", [
        Block(-30, -10, 24, 14, 40, "steel"), Block(30, 20, 24, 18, 40, "brick"),
        Block(-30, 40, 4, 30, 4, "brick"), Block(0, 60, 40, 1, 4, "hazard"),
    ]),
    LevelLook("River bridge", "grass", "asphalt", [
        Block(0, 20, 200, 0.2, 90, "water"), Block(0, 20, 16, 1, 90, "concrete", 2),
        Block(-10, 0, 2, 20, 2, "steel"), Block(10, 40, 2, 20, 2, "steel"),
    ]),
    LevelLook("Mountain heights", "rock", "asphalt", [
        Block(-40, 0, 40, 40, 80, "rock"), Block(40, 30, 40, 55, 80, "rock"),
        Block(0, 40, 10, 3, 30, "concrete"), Block(0, 85, 30, 12, 20, "grass"),
    ]),
    LevelLook("Military base", "olive", "asphalt", [
        Block(-30, -20, 20, 5, 14, "olive"), Block(30, 10, 20, 5, 14, "olive"),
        Block(-60, 40, 2, 4, 120, "concrete"), Block(25, 60, 4, 16, 4, "steel"),
    ]),
    LevelLook("Night city", "night_ground", "asphalt", [
        Block(-28, -20, 18, 50, 18, "night_tower"), Block(28, -20, 18, 36, 18, "night_tower"),
        Block(-28, 30, 18, 60, 18, "night_tower"), Block(28, 30, 18, 44, 18, "night_tower"),
        Block(-19, 30, 0.2, 30, 10, "window_light", 10),
    ]),
    LevelLook("Robot yard", "scrap", "asphalt", [
        Block(-30, 10, 20, 8, 20, "scrap"), Block(30, -10, 16, 6, 16, "scrap"),
        Block(0, 80, 8, 24, 6, "enemy_crimson"), Block(0, 80, 14, 6, 8, "enemy_crimson", 24),
    ]),
]
ROAD_WIDTH = 18
