"""Every tuned number of the scenes. Per-level and per-vehicle lists hold level or vehicle N
at index N - 1."""

from collections import namedtuple

from .layers import LAYERS, TAGS

LEVEL_COUNT = 10
VEHICLE_COUNT = 10

# --- Missions ---------------------------------------------------------------------------

# Kills that win each level; they rise gently.
LEVEL_KILLS = [5, 6, 7, 8, 9, 10, 11, 12, 14, 16]
# Allied soldiers fighting beside the player.
LEVEL_SOLDIERS = [0, 0, 0, 0, 0, 2, 0, 3, 2, 2]
# Shown as the level's time; nothing counts it down yet.
LEVEL_TIME_SECONDS = [180, 200, 220, 240, 260, 280, 300, 330, 360, 420]
# Kinds of the placed enemies, taken in turn.
LEVEL_ENEMY_MIX = [
    ["gunner"],
    ["gunner", "chaser"],
    ["gunner"],
    ["gunner", "camel"],
    ["gunner", "chaser"],
    ["gunner"],
    ["camel", "chaser", "camel", "gunner", "gunner", "gunner"],
    ["tank", "tank", "tank", "gunner", "tank", "gunner", "tank"],
    ["gunner", "chaser", "gunner", "tank"],
    ["tank", "chaser", "gunner", "camel"],
]
# The two extra-enemy templates: the first extra is an AIPrefab2, then they alternate.
EnemyTemplate = namedtuple("EnemyTemplate", "name kind")
AI_PREFAB_1 = EnemyTemplate("EnemyGunner", "gunner")
AI_PREFAB_2 = EnemyTemplate("EnemyChaser", "chaser")

# Levels stand side by side along x, far beyond every cull distance of each other.
LEVEL_SPACING = 500
# Each level's square of land, centred on its origin; the main road runs along z at x = 0.
LEVEL_GROUND_SIZE = 200
ROAD_WIDTH = 18
GROUND_THICKNESS = 1.0
# Barriers along the edges of the land keep cars inside the level.
EDGE_WALL_HEIGHT = 3
EDGE_WALL_THICKNESS = 2
# A gap in the land: water shows at WATER_LEVEL and a fall zone waits below it.
WATER_LEVEL = -1.5
FALL_ZONE_TOP = -3
FALL_ZONE_HEIGHT = 5
# Under each level a walled basin catches whatever leaves the land (through a gap, over an edge
# wall off a ramp): its floor lies at CATCH_FLOOR_DEPTH and reaches CATCH_MARGIN beyond the
# land, its walls rise to the edge walls' top, and a fall zone lies on its floor.
CATCH_FLOOR_DEPTH = -12
CATCH_MARGIN = 30
CATCH_ZONE_HEIGHT = 3
# The walkers' ground of a level: its land, its edges and what stands on them up to the
# highest roof a walker could reach; the catch floor below stays out.
NAV_AREA_BOTTOM = -4
NAV_AREA_TOP = 64
# Player start of each level, local to the level's origin: x, z, facing (degrees about y).
SPAWN_POINTS = [
    (0, -80, 0),
    (-10, -85, 0),
    (-8, -90, 0),
    (0, -80, 0),
    (6, -75, 0),
    (0, -90, 0),
    (-5, -92, 0),
    (0, -80, 0),
    (0, -85, 0),
    (0, -90, 0),
]
# The robot-car starts a little above the road and settles onto it.
SPAWN_HEIGHT = 0.5
# Soldiers stand beside the spawn, a little ahead.
SOLDIER_FIRST_DISTANCE = 8
SOLDIER_SPACING = 4
SOLDIER_SIDE_OFFSET = 5

# Desktop keys of the level's buttons, by button name.
BUTTON_KEYS = {
    "OkButton": "Return",
    "ToRobotButton": "T",
    "ToCarButton": "T",
    "FireButton": "Space",
    "RocketButton": "R",
    "GrenadeButton": "G",
    "JumpButton": "J",
    "FlipButton": "K",
    "WalkForward": "Up",
    "WalkBack": "Down",
    "TurnLeft": "Left",
    "TurnRight": "Right",
    "ReviveButton": "V",
    "AcceleratorButton": "Up",
    "BrakeButton": "Down",
    "SteerLeftButton": "Left",
    "SteerRightButton": "Right",
    "TiltButton": "Y",
    "ButtonsButton": "Y",
    # The same key the driving input reads itself: both ask for the one reset.
    "ResetButton": "Backspace",
}
# The driving input's own reset key; Return already answers the objective dialog.
RESET_VEHICLE_KEY = BUTTON_KEYS["ResetButton"]
# The fail dialog's revive offer lapses after this long.
REVIVE_OFFER_SECONDS = 10.0
# The intro fly-over ends in the objective dialog.
INTRO_SECONDS = 6.0
# Its camera looks at the landmark from this far back toward the spawn point, at this share
# of the landmark's height, and at each enemy group (enemies within the reach of its first)
# from further back; it flies this high above what it looks at.
FLY_OVER_LANDMARK_BACK = 60
FLY_OVER_LANDMARK_HEIGHT = 0.85
FLY_OVER_BACK = 28
FLY_OVER_UP = 18
FLY_OVER_GROUP_REACH = 35
# It keeps this far above and beside the blocks it flies past.
FLY_OVER_CLEARANCE = 6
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
# Body size (width, height, length) of each garage vehicle: the painted hull over the wheels,
# which is also the box it drives as. What stands on it is in VEHICLE_LOOKS.
VEHICLE_BODIES = [
    (2.0, 0.9, 4.4), (1.9, 0.8, 4.6), (1.8, 1.0, 3.8), (2.0, 0.8, 4.8), (2.2, 1.8, 5.0),
    (2.2, 1.2, 4.6), (2.4, 1.6, 5.6), (2.0, 0.8, 4.6), (1.9, 0.7, 4.4), (2.5, 1.4, 5.4),
]
# The cabin on a hull: its length and the place of its middle as fractions of the hull's
# length (+ toward the front), its height, and how far its windscreen and rear window run
# down onto the hull. A tall hull has no cabin: its windows are set into it (see vehicles.py).
Cabin = namedtuple("Cabin", "length middle height front_slope rear_slope")
# How a garage vehicle reads: hull paint, the trim of its side band and stripes, its cabin,
# whether it is a police vehicle (a light bar on the roof), and the extra parts of its kind.
VehicleLook = namedtuple("VehicleLook", "paint trim cabin police extras")
VEHICLE_LOOKS = [
    VehicleLook("police_blue", "police_white", Cabin(0.42, -0.05, 0.6, 0.5, 0.45), True, ()),
    VehicleLook("police_white", "police_blue", Cabin(0.32, -0.12, 0.5, 0.75, 0.6), True,
                ("spoiler",)),
    VehicleLook("police_sky", "police_white", Cabin(0.5, -0.2, 0.65, 0.5, 0.19), True, ()),
    VehicleLook("police_silver", "police_blue", Cabin(0.36, -0.08, 0.55, 0.6, 0.5), True,
                ("push_bar",)),
    VehicleLook("police_navy", "police_white", None, True, ("van_windows",)),
    VehicleLook("sand", "desert_brown", Cabin(0.55, -0.12, 0.6, 0.35, 0.1), False,
                ("roof_rails", "spare_wheel", "push_bar")),
    VehicleLook("gunmetal", "hazard", None, True, ("slit_windows", "armour", "push_bar")),
    VehicleLook("night_black", "stripe_red", Cabin(0.34, -0.1, 0.5, 0.55, 0.55), False,
                ("hood_scoop", "spoiler", "racing_stripe")),
    VehicleLook("hi_vis", "police_blue", Cabin(0.3, -0.05, 0.45, 0.9, 0.8), True, ("wing",)),
    VehicleLook("olive", "police_white", Cabin(0.55, -0.05, 0.7, 0.3, 0.05), True,
                ("roof_rails", "antenna", "push_bar")),
]
WHEEL_SIZE = (0.35, 0.9, 0.9)
LIGHT_BAR_SIZE = (1.2, 0.2, 0.4)
# Wheels sit this fraction of the body length ahead of and behind its middle.
WHEELBASE_FRACTION = 0.32

# Showroom: the vehicles stand on markers in a row along x; the camera keeps to height -0.5
# and looks at the marker, which sits halfway up its vehicle, so that the camera, over the
# floor by more than the tallest vehicle, looks down on each a little.
SHOWROOM_MARKER_SPACING = 12
SHOWROOM_FLOOR_HEIGHT = -3.8
SHOWROOM_CAMERA_SPEED = 0.08
# The side (x, z) of its marker from which the camera comes to vehicle 1, then to the others
# (the camera's own rule). Each vehicle turns its front this many degrees off that line.
SHOWROOM_CAMERA_SIDES = ((1, -7), (-5, -5))
SHOWROOM_VEHICLE_TURN = 40
# Where the camera stands before its first glide: beside vehicle 1.
SHOWROOM_CAMERA_START = (SHOWROOM_CAMERA_SIDES[0][0], -0.5, SHOWROOM_CAMERA_SIDES[0][1])
SHOWROOM_FLOOR_SIZE = (800, 1, 800)
PLINTH_SIZE = (6, 0.2, 6)

# --- Cash chest -------------------------------------------------------------------------

# Minutes between two slot unlocks.
CHEST_WAIT_MINUTES = 60.0
# What each of the seven slots pays; None pays a vehicle.
CHEST_SLOT_PAYOUTS = [100, 150, 200, 300, 400, 600, None]
CHEST_BLINK_SECONDS = 0.6

# --- Free drive -------------------------------------------------------------------------

FREE_DRIVE_START = (0, 0.5, -80)
# The searchlight's lamp: beside the road, a little ahead of the start.
FREE_DRIVE_SEARCHLIGHT = (14, 6, -70)
FREE_DRIVE_CAR_MASS = 1200
# The robot-car's driving: top speeds in world units per second, the rest per second too.
ROBOCAR_DRIVE = {"maxSpeed": 22.0, "reverseSpeed": 8.0, "acceleration": 9.0,
                 "brakeDeceleration": 24.0, "maxSteerAngle": 30.0, "gripAcceleration": 8.0}
FREE_DRIVE_DRAG = 0.05
FOLLOW_CAMERA_DISTANCE = 8.0
FOLLOW_CAMERA_HEIGHT = 3.0

# --- Cameras ----------------------------------------------------------------------------

CAMERA_FIELD_OF_VIEW = 60.0
CAMERA_FAR_CLIP = 600.0
# Offsets from the player's robot-car: position, then euler angles in degrees.
MAIN_CAMERA_VIEW = ((0, 4, -9), (15, 0, 0))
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
    "light_bar_blue": (0.10, 0.30, 1.00),
    "police_sky": (0.35, 0.62, 0.95),
    "police_silver": (0.70, 0.72, 0.76),
    "hi_vis": (0.80, 0.90, 0.10),
    "gunmetal": (0.28, 0.31, 0.34),
    "desert_brown": (0.50, 0.34, 0.20),
    "stripe_red": (0.85, 0.10, 0.10),
    "tinted_glass": (0.20, 0.28, 0.38),
    "headlight": (1.00, 0.96, 0.75),
    "tail_light": (0.80, 0.05, 0.05),
    "trim_black": (0.10, 0.10, 0.11),
    "tyre": (0.12, 0.12, 0.12),
    "charred": (0.20, 0.18, 0.16),
    "enemy_orange": (1.00, 0.45, 0.10),
    "enemy_red": (0.85, 0.15, 0.10),
    "enemy_amber": (1.00, 0.70, 0.15),
    "enemy_crimson": (0.60, 0.05, 0.10),
    "soldier": (0.35, 0.45, 0.60),
    "hazard": (1.00, 0.80, 0.10),
    "finish": (0.20, 0.85, 0.35),
    "checkpoint": (0.10, 0.80, 0.90),
    "civilian_yellow": (0.95, 0.80, 0.20),
    "civilian_green": (0.30, 0.70, 0.45),
    "civilian_purple": (0.55, 0.35, 0.75),
    "iron": (0.25, 0.25, 0.28),
    "belt": (0.20, 0.20, 0.22),
    "shot_player": (0.40, 0.90, 1.00),
    "shot_enemy": (1.00, 0.35, 0.10),
    "spark": (1.00, 0.85, 0.40),
    "hit_flash": (1.00, 0.92, 0.80),
    "skid": (0.08, 0.08, 0.09),
    "fire": (1.00, 0.45, 0.05),
    "asphalt": (0.30, 0.31, 0.33),
    "road_paint": (1.0, 1.0, 1.0),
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

# An enemy: size, mass on a dynamic body, its weapon (None: it only chases) and how it walks
# (None: it stands; "Robo" or "Camel": it chases the player). Its looks are in enemy_looks.
EnemyKind = namedtuple("EnemyKind", "size mass weapon walking")
ENEMY_KINDS = {
    "gunner": EnemyKind((1.6, 2.4, 1.6), 800, "turret", None),
    "chaser": EnemyKind((1.4, 2.6, 1.4), 300, "shooter", "Robo"),
    "camel": EnemyKind((1.2, 2.0, 2.6), 400, None, "Camel"),
    "tank": EnemyKind((3.0, 1.6, 4.0), 6000, "bazooka", None),
}
ENEMY_HEAD_SIZE = (0.7, 0.6, 0.9)
# Walkers speed up and slow down this fast (units per second squared); in step, their bodies
# bob by a share of their height and rock from side to side.
WALKER_ACCELERATION = 6.0
WALK_BOB = 0.04
WALK_ROCK_DEGREES = 4
# Points on an enemy, as shares of its height: what missiles home on, what soldiers look at.
ENEMY_TARGET_HEIGHT = 0.5
ENEMY_LOOK_HEIGHT = 0.8
ENEMY_HEALTH_BAR_GAP = 0.6
# Enemy health, shown directly on the bar (full from 1 up). Later levels are tougher; the
# extras dropped in from the templates keep the base health.
LEVEL_ENEMY_HEALTH = [1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.25, 1.25, 1.5, 2.0]
EXTRA_ENEMY_HEALTH = 1.0
SOLDIER_SIZE = (0.8, 1.8, 0.8)
SOLDIER_MASS = 80
# A soldier's gun at chest height, fires the player's own bullets (they never hurt the player).
SOLDIER_MUZZLE = (0, 1.2, 0.6)
SOLDIER_GUN = "PlayerBullet"

# Enemy weapons: the shot each gunner pushes from its muzzle (once a second at most, when its
# ray meets the player). The push is the same for every gun, so the shell's mass sets its speed.
EnemyGun = namedtuple("EnemyGun", "projectile")
ENEMY_GUNS = {
    "turret": EnemyGun("EnemyShell"),
    # The robots' rounds fly on their own at their own speed, and hurt what they strike on the
    # player's layer.
    "shooter": EnemyGun("RoboRound"),
    "bazooka": EnemyGun("BazookaShell"),
}
# Gunners aim within this radius; their ray reaches 20.
GUNNER_RADIUS = 50
MUZZLE_FLASH_SECONDS = 0.1
ROBO_ROUND_SPEED = 40.0
ROBO_ROUND_LIFETIME = 2.0
# The bar of the distance left to a level's finish, full at the start.
DISTANCE_BAR_SPRITE = "health_bar"
# A swivelling gun sits at the height where a level ray meets a car's body (0 to 1.45) and the
# robot's; a gun on a roof sits on top and tilts.
ENEMY_GUN_HEIGHT = 1.0
ENEMY_GUN_GAP = 0.2
ENEMY_MUZZLE_REACH = 1.4
ENEMY_BARREL_WIDTH = 0.3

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
    ("LegL", "police_navy", (-0.35, 0.7, 0), (0.5, 1.4, 0.7)),
    ("LegR", "police_navy", (0.35, 0.7, 0), (0.5, 1.4, 0.7)),
    ("ArmL", "police_navy", (-1.05, 2.2, 0), (0.4, 1.4, 0.5)),
    ("ArmR", "police_navy", (1.05, 2.2, 0), (0.4, 1.4, 0.5)),
]
# Trim on the robot's parts, so it reads as a police robot from behind and in front: the
# part it rides on, then name, mesh, paint, centre and size as in ROBO_PARTS.
ROBO_TRIM = [
    ("Head", "Visor", "cube", "shot_player", (0, 3.45, 0.41), (0.62, 0.18, 0.04)),
    ("Head", "SirenRed", "cube", "light_bar", (-0.2, 3.82, 0), (0.36, 0.14, 0.34)),
    ("Head", "SirenBlue", "cube", "police_blue", (0.2, 3.82, 0), (0.36, 0.14, 0.34)),
    ("Torso", "Badge", "cube", "hazard", (0, 2.6, 0.52), (0.42, 0.42, 0.04)),
    ("Torso", "Pack", "cube", "police_white", (0, 2.35, -0.65), (1.1, 1.0, 0.3)),
    ("Torso", "PackStripe", "cube", "police_blue", (0, 2.35, -0.81), (1.12, 0.24, 0.03)),
    ("Torso", "Belt", "cube", "iron", (0, 1.5, 0), (1.5, 0.22, 1.05)),
    ("ArmL", "PadL", "cube", "police_white", (-1.05, 2.95, 0), (0.62, 0.34, 0.72)),
    ("ArmR", "PadR", "cube", "police_white", (1.05, 2.95, 0), (0.62, 0.34, 0.72)),
    ("ArmL", "HandL", "cube", "iron", (-1.05, 1.42, 0.02), (0.46, 0.36, 0.56)),
    ("ArmR", "HandR", "cube", "iron", (1.05, 1.42, 0.02), (0.46, 0.36, 0.56)),
    ("LegL", "KneeL", "cube", "police_white", (-0.35, 0.8, 0.36), (0.4, 0.32, 0.06)),
    ("LegR", "KneeR", "cube", "police_white", (0.35, 0.8, 0.36), (0.4, 0.32, 0.06)),
    ("LegL", "FootL", "cube", "iron", (-0.35, 0.12, 0.1), (0.6, 0.24, 0.95)),
    ("LegR", "FootR", "cube", "iron", (0.35, 0.12, 0.1), (0.6, 0.24, 0.95)),
]
# Limbs swing from their top end: hips and shoulders.
ROBO_LIMBS = ("LegL", "LegR", "ArmL", "ArmR")
# Where each robot part lies once folded into the car (centre, size), from the wheels' top.
CAR_FOLD = {
    "Torso": ((0, 0.95, 0.2), (2.1, 1.0, 2.0)),
    "Head": ((0, 1.6, -0.3), (1.3, 0.3, 1.5)),
    "LegL": ((-0.55, 0.95, -1.6), (1.0, 1.0, 1.4)),
    "LegR": ((0.55, 0.95, -1.6), (1.0, 1.0, 1.4)),
    "ArmL": ((-0.55, 0.95, 1.8), (1.0, 1.0, 1.0)),
    "ArmR": ((0.55, 0.95, 1.8), (1.0, 1.0, 1.0)),
}
# Turn of each part half-way through the fold (degrees about x, y, z).
FOLD_TWIST = {"Torso": (90, 0, 0), "Head": (0, 180, 0), "LegL": (-90, 0, 0),
              "LegR": (-90, 0, 0), "ArmL": (0, 0, 90), "ArmR": (0, 0, -90)}
# Where the wheels sit in the robot: against the back of the calves.
ROBO_WHEELS = [(-0.45, 0.5, -0.5), (0.45, 0.5, -0.5), (-0.45, 1.1, -0.5), (0.45, 1.1, -0.5)]
TRANSFORM_SECONDS = 1.5
# Each transformation rolls its model this far forward.
TRANSFORM_ROLL = 0.8
# The cameras pull back while a transformation plays.
CAR_CAMERA_NEAR = 7.0
CAR_CAMERA_FAR = 11.0
ROBO_CAMERA_NEAR = 9.0
ROBO_CAMERA_FAR = 12.0
# Over the right shoulder and above the head, so the robot leaves the middle of the view clear.
ROBO_CAMERA_SHOULDER = 2.6
ROBO_CAMERA_HEIGHT = 4.4
ROBO_CAMERA_LOOK_HEIGHT = 2.2
CAMERA_PULL_SECONDS = 0.6
# Explosions this near a player body shake the camera: a bob of its height, in
# (fraction of the shake, rise) keys.
CAMERA_SHAKE_RADIUS = 15.0
CAMERA_SHAKE_SECONDS = 0.45
CAMERA_SHAKE_BOB = ((0, 0), (0.15, 0.35), (0.4, -0.3), (0.65, 0.18), (0.85, -0.08), (1, 0))
CAMERA_HOLD_SECONDS = 0.1
# The robot on foot: an upright capsule; its clips swing its limbs.
ROBO_CAPSULE_RADIUS = 0.7
ROBO_WALK_SPEED = 4.5
ROBO_TURN_SPEED = 110
IDLE_SECONDS = 2.0
IDLE_SWAY = 4
WALK_STEP_SECONDS = 0.8
WALK_SWING = 30
# A jump plays while the robot's physics is held still (2.1 s).
JUMP_SECONDS = 2.0
JUMP_HEIGHT = 2.5
ROCKET_CLIP_SECONDS = 0.6
ROCKET_RECOIL = 0.3
# Grenades leave the right hand pitched up; with the throw force they leave at 9 units a
# second and land about ten units ahead, well outside their own blast.
GRENADE_COUNT = 5
# The crosshair looks out level with the guns, from just ahead of the robot's capsule.
ROBO_EYE = (0, 2.2, 0.9)
EYE_REACH = 20  # as far as the eye script looks
CROSSHAIR_SIZE = 0.5
GRENADE_HAND = (0.9, 2.4, 1.0)
GRENADE_THROW_PITCH = 25
GRENADE_MASS = 1.0
GRENADE_THROW_FORCE = 450.0
GRENADE_DRAG = 0.3
GRENADE_DIAMETER = 0.35
GRENADE_FUSE_SECONDS = 2.0
# The blast reaches five units per unit of multiplier.
GRENADE_BLAST_MULTIPLIER = 1.2
CAR_MASS = 1200
# The robot-car's driving: top speeds in world units per second, the rest per second too.
ROBOCAR_DRIVE = {"maxSpeed": 22.0, "reverseSpeed": 8.0, "acceleration": 9.0,
                 "brakeDeceleration": 24.0, "maxSteerAngle": 30.0, "gripAcceleration": 8.0}
ROBO_MASS = 500
PLAYER_DRAG = 0.05
# The engine's note: its pitch from standstill up to the slowest car's top speed (33 m/s).
ENGINE_PITCH = {"idlePitch": 0.7, "topPitch": 1.8, "topSpeed": 33.0}
# Missiles fall back to a point this far ahead of the player's body.
LOOK_AHEAD_DISTANCE = 30

# Player weapons: a launcher's shot kind (template, speed, rapid fire, extra cooldown) and
# where its muzzle sits on the body. The launchers repeat after their delay plus the cooldown.
LAUNCHER_REPEAT_DELAY = 0.1
ShotKind = namedtuple("ShotKind", "projectile speed rapid_fire cooldown")
CAR_GUN = ShotKind("PlayerBullet", 80, True, 0.15)
ROBO_GUN = ShotKind("RoboBullet", 70, True, 0.05)
ROBO_ROCKET = ShotKind("PlayerRocket", 25, False, 0.0)
CAR_MUZZLE = (0, 1.2, 3.2)
ROBO_MUZZLE = (0, 2.2, 1.2)
ROBO_ROCKET_MUZZLE = (0.9, 3.2, 0.8)

# Shots: body radius and mass. Bullets and shells fly straight; bazooka shells drop.
BULLET_RADIUS = 0.15
BULLET_MASS = 1.0
SHELL_RADIUS = 0.3
# Pushed by a gunner, a bullet leaves at 56 units a second; a tank's heavier shell at 28 and drops.
SHELL_MASS = 2.0
# A missile's homing thrust grows by this share every physics step.
ROCKET_THRUST = 40.0
ROCKET_THRUST_GROWTH = 0.02
ROCKET_MASS = 2.0

# Effects: how long each shows before it goes, and their reach.
IMPACT_SECONDS = 0.4
BLAST_SECONDS = 0.6
BLAST_RADIUS = 3.0
EXPLOSION_SECONDS = 1.2
# A missile's explosion reaches 5 × multiplier and pushes with force × multiplier.
MISSILE_EXPLOSION_MULTIPLIER = 1.0
MISSILE_EXPLOSION_FORCE = 2000.0
FINISH_EFFECT_SECONDS = 2.0
# Wreck pieces: offset from the wreck's base and size of each charred box.
DEBRIS_PIECES = [
    ((-0.6, 0.3, 0.4), (1.0, 0.6, 0.8)),
    ((0.5, 0.2, -0.5), (0.8, 0.4, 1.0)),
    ((0.1, 0.6, 0.1), (0.6, 0.5, 0.6)),
]
SMOKE_SECONDS = 4.0
# Wheel traces of the player's car: dust puffs a second from each rear wheel (off the road at
# full speed; at a full skid), and skid marks (metres, seconds).
WHEEL_DUST = {"offRoadRate": 10.0, "skidRate": 20.0, "fullDustSpeed": 18.0, "puffSeconds": 1.2}
SKID_MARKS = {"markWidth": 0.3, "markSeconds": 6.0, "fadeSeconds": 2.0, "squealVolume": 0.8}
# A hit enemy wears the bright flash for this long.
ENEMY_HIT_FLASH_SECONDS = 0.12
# The flash lights itself this much: white-hot, yet its shading still shows the enemy's shape.
ENEMY_HIT_FLASH_GLOW = 0.35

# --- Physics ----------------------------------------------------------------------------

# The engine's physics step, in seconds; forces are given per step.
PHYSICS_STEP = 0.02
# Layers and tags live in src/game/Layers.h, shared with the game's code.
LAYER_PLAYER = LAYERS["Player"]
LAYER_ENEMY_BLAST = LAYERS["EnemyBlast"]
LAYER_ENEMY = LAYERS["Enemy"]
LAYER_TRAFFIC = LAYERS["Traffic"]
LAYER_PLAYER_SHOTS = LAYERS["PlayerShots"]
LAYER_ENEMY_SHOTS = LAYERS["EnemyShots"]
LAYER_EFFECTS = LAYERS["Effects"]
LAYER_ENEMY_SHELLS = LAYERS["EnemyShells"]
LAYER_SCENERY = LAYERS["Scenery"]
TAG_PLAYER = TAGS["Player"]
TAG_ENEMY = TAGS["Enemy"]
TAG_TRAFFIC = TAGS["Traffic"]
TAG_EFFECT = TAGS["Effect"]
TAG_HURDLE = TAGS["Hurdle"]
TAG_BIG_ROBO = TAGS["BigRobo"]
TAG_MISSILE = TAGS["Missile"]
TAG_LOOK_AT = TAGS["LookAt"]
TAG_FINISH = TAGS["Finish"]
TAG_FALL = TAGS["Fall"]
TAG_ROAD = TAGS["Road"]
# Layer pairs that never touch. A bullet's hits on bodies are found by its own ray test (rays
# see every layer), so bullets pass through the bodies the hit rules are about: a physical
# contact would end the shot first, with an impact but no damage. Bazooka shells work by
# contact, so they still strike the player. Shots pass their own side and each other,
# effects push nothing, and traffic ignores traffic (a path vehicle never stops for one).
# Everything else touches: the player's bodies and enemies meet the course triggers and the
# traffic volumes.
_RULED_BODIES = (LAYER_PLAYER, LAYER_ENEMY_BLAST, LAYER_ENEMY, LAYER_TRAFFIC)
_SHOTS = (LAYER_PLAYER_SHOTS, LAYER_ENEMY_SHOTS, LAYER_ENEMY_SHELLS)
IGNORED_LAYER_PAIRS = [
    *[(bullets, body) for bullets in (LAYER_PLAYER_SHOTS, LAYER_ENEMY_SHOTS)
      for body in _RULED_BODIES],
    (LAYER_ENEMY_SHELLS, LAYER_ENEMY_BLAST),
    (LAYER_ENEMY_SHELLS, LAYER_ENEMY),
    *[(a, b) for i, a in enumerate(_SHOTS) for b in _SHOTS[i:]],
    *[(LAYER_EFFECTS, other) for other in (*_SHOTS, LAYER_EFFECTS)],
    (LAYER_TRAFFIC, LAYER_TRAFFIC),
]

# --- Hazards and traffic ----------------------------------------------------------------

# Path traffic drives a loop on both lanes of a road, stopping for what enters the volume
# ahead of it.
TRAFFIC_LANE_OFFSET = 5.5
TRAFFIC_SPEED = 8.0
TRAFFIC_BODY = (2.2, 1.2, 4.4)
TRAFFIC_PAINTS = ["civilian_yellow", "civilian_green", "civilian_purple", "police_white"]
TRAFFIC_VOLUME_SIZE = (3.6, 2.0, 5.0)
# Trucks drive straight on from their spawner until their life ends.
TRUCK_BODY = (2.6, 2.4, 7.0)
TRUCK_MASS = 4000
TRUCK_SPEED = 10.0
TRUCK_ACCELERATION = 8.0
TRUCK_LIFE_SECONDS = 19.0
# Balls thrown across the canyon.
BALL_RADIUS = 0.9
BALL_MASS = 150
BALL_SPEED = 16.0
BALL_LAUNCHER_BARREL_SIZE = (2.4, 2.0, 2.4)
# Fans spin about their own forward axis, degrees per second.
FAN_SPEED = 240
FAN_BLADE_SIZE = (0.6, 3.0, 0.15)
FAN_BLADES = 4
FAN_HUB_SIZE = (1.0, 1.0, 0.6)
# Conveyor belts scroll their texture, in texture widths per second.
BELT_SCROLL_SPEED = 0.5
BELT_TEXTURE = "conveyor_belt"
# Paved roads: asphalt with edge lines and a dashed centre line, repeating along the road.
ROAD_TEXTURE = "road"
# Mines of an explosive range: one push each, as far as a missile's explosion.
MINE_VOLUME_SIZE = (4, 2, 4)
MINE_SIZE = (1.6, 0.2, 1.6)
MINE_FORCE = 6000.0
MINE_MULTIPLIER = 1.0
# The military base's ranges are live: its mines go off as full explosions, which blast the
# player's body within 10 × multiplier.
BLASTING_MINE_LEVELS = [8]
BLASTING_MINE_MULTIPLIER = 0.5
RAMP_THICKNESS = 0.5
HURDLE_SIZE = (3, 1.2, 1)
# Course gates: a trigger across the road between two posts, a banner on top.
GATE_VOLUME_HEIGHT = 5
GATE_VOLUME_DEPTH = 2
GATE_POST_SIZE = (1, 5, 1)
GATE_BANNER_HEIGHT = 1

# --- Level plans ------------------------------------------------------------------------

# A box of a level's world: centre x and z (local to the level), size, paint, height of its base.
Block = namedtuple("Block", "x z width height depth paint base", defaults=[0])
# A point of a level on the surface at height BASE.
Spot = namedtuple("Spot", "x z base", defaults=[0])
# A ramp starts on the ground at (x, z) and climbs RISE over RUN along its facing.
Ramp = namedtuple("Ramp", "x z width run rise yaw", defaults=[0])
# An extra road: centre, width, length along its facing.
Road = namedtuple("Road", "x z width length yaw", defaults=[0])
# Path traffic on the road centred at x, turning at z_from and z_to, with VEHICLES spread out.
TrafficLoop = namedtuple("TrafficLoop", "x z_from z_to vehicles")
Spawner = namedtuple("Spawner", "x z yaw")
# KEEPS: its balls stay in the world (the launcher of the second kind), else each goes when
# the next is thrown.
Launcher = namedtuple("Launcher", "x z height yaw wait keeps", defaults=[False])
Fan = namedtuple("Fan", "x y z yaw")
Belt = namedtuple("Belt", "x z width length")
# A landmark: the one sight a player remembers of a level, boxes like the blocks; the intro's
# fly-over starts at it.
Landmark = namedtuple("Landmark", "name x z blocks")
# Land: bands of z (from, to) across the whole width; what lies between them is a gap with a
# fall zone. ENEMIES: where the placed enemies stand, released in this order, one group after
# the other: the first near the spawn point, the others far off (the car gets the robot
# there) and out of the spawn point's sight or up on roofs, ledges and overpasses, near the
# edge that faces the way up to them, where the robot's rockets reach them. DRIVE_END: the
# finish of the free drive.
LevelPlan = namedtuple(
    "LevelPlan",
    "setting ground road blocks enemies drive_end landmark land water ramps roads checkpoints "
    "finish hurdles traffic trucks ball_launchers fans belts mines",
    defaults=[None, ((-100, 100),), False, (), (), (), None, (), (), (), (), (), (), ()])
LEVEL_PLANS = [
    LevelPlan(
        "Downtown", "city_grey", "asphalt",
        blocks=[Block(-28, -20, 18, 30, 18, "concrete"), Block(28, -20, 18, 22, 18, "brick"),
                Block(-28, 30, 18, 42, 18, "glass"), Block(28, 30, 18, 26, 18, "concrete"),
                Block(-28, 70, 18, 20, 18, "brick"), Block(-60, 20, 18, 24, 30, "glass"),
                # A low shop block whose roof a gunner holds.
                Block(-62, 85, 16, 6, 14, "brick")],
        enemies=[Spot(-12, -50), Spot(-55, 55), Spot(-62, 79.5, 6)],
        drive_end=Spot(0, 70),
        landmark=Landmark("ClockTower", 0, 90, [
            Block(0, 90, 10, 34, 10, "concrete"), Block(0, 90, 11, 6, 11, "police_white", 34),
            Block(0, 90, 6, 10, 6, "brick", 40)]),
        checkpoints=[Spot(0, 5)],
        traffic=[TrafficLoop(0, -95, 80, 1)]),
    LevelPlan(
        "Harbour", "concrete", "asphalt",
        blocks=[Block(-20, -10, 12, 3, 3, "container_red"),
                Block(-20, -6, 12, 3, 3, "container_blue"),
                Block(22, 20, 12, 3, 3, "container_green"),
                Block(22, 20, 12, 3, 3, "container_red", 3), Block(30, 55, 3, 28, 3, "hazard"),
                # The container yard: stacks that hide the far gunners.
                Block(-40, 25, 24, 6, 6, "container_blue"), Block(-40, 32, 24, 6, 6, "container_red"),
                Block(-40, 50, 14, 6, 3, "container_green"),
                Block(48, -20, 6, 6, 24, "container_red")],
        enemies=[Spot(-14, -55), Spot(12, -45), Spot(22, 20, 6), Spot(-45, 58), Spot(60, -10)],
        drive_end=Spot(0, 60),
        landmark=Landmark("Crane", 55, 60, [
            Block(49, 60, 2, 24, 2, "hazard"), Block(61, 60, 2, 24, 2, "hazard"),
            Block(55, 60, 14, 3, 3, "hazard", 24), Block(55, 72, 3, 2, 30, "hazard", 25)]),
        land=[(-100, 70)], water=True,
        roads=[Road(0, 10, 10, 200, 90), Road(0, 40, 10, 200, 90)],
        checkpoints=[Spot(0, -20)],
        trucks=[Spawner(-95, 40, 90), Spawner(95, 10, -90)]),
    LevelPlan(
        "Highway", "grass", "asphalt",
        blocks=[Block(0, -10, 60, 1.5, 10, "concrete", 7), Block(0, 50, 60, 1.5, 10, "concrete", 7),
                Block(-25, -10, 3, 7, 3, "concrete"), Block(25, -10, 3, 7, 3, "concrete"),
                Block(-25, 50, 3, 7, 3, "concrete"), Block(25, 50, 3, 7, 3, "concrete")],
        enemies=[Spot(-20, -10, 8.5), Spot(20, -10, 8.5), Spot(-20, 50, 8.5), Spot(20, 50, 8.5)],
        drive_end=Spot(0, 90),
        # The toll gate: booths either side of the road under a long canopy.
        landmark=Landmark("TollGate", 0, 90, [
            Block(-12, 90, 3, 6, 4, "hazard"), Block(12, 90, 3, 6, 4, "hazard"),
            Block(-24, 90, 3, 6, 4, "hazard"), Block(24, 90, 3, 6, 4, "hazard"),
            Block(0, 90, 54, 1.5, 6, "police_white", 6)]),
        ramps=[Ramp(0, 15, 6, 8, 1.5), Ramp(0, 62, 6, 8, 1.5)],
        roads=[Road(40, 0, 18, 190)],
        checkpoints=[Spot(0, 25)],
        finish=Spot(0, 90),
        traffic=[TrafficLoop(0, -95, 80, 4), TrafficLoop(40, -90, 90, 2)]),
    LevelPlan(
        "Desert outpost", "sand", "sand",
        blocks=[Block(-35, 0, 30, 14, 60, "rock"), Block(35, 10, 30, 18, 60, "rock"),
                Block(0, 60, 24, 4, 1.5, "brick")],
        enemies=[Spot(12, -42), Spot(-10, -50), Spot(4, 68), Spot(-8, -5), Spot(-21.5, 10, 14)],
        drive_end=Spot(0, 90),
        landmark=Landmark("WatchTower", -12, 72, [
            Block(-12, 72, 6, 14, 6, "sand"), Block(-12, 72, 9, 1, 9, "desert_brown", 14),
            Block(-12, 72, 9, 1, 9, "desert_brown", 18)]),
        checkpoints=[Spot(0, -35), Spot(0, 45)],
        ball_launchers=[Launcher(-18.5, -10, 4, 90, 2.6), Launcher(18.5, 8, 4, -90, 3.1),
                        Launcher(-18.5, 22, 4, 90, 6.0, True)]),
    LevelPlan(
        "Factory", "concrete", "asphalt",
        blocks=[Block(-30, -10, 24, 14, 40, "steel"), Block(30, 20, 24, 18, 40, "brick"),
                Block(-30, 40, 4, 30, 4, "brick"), Block(-14, 60, 6, 5, 8, "steel"),
                Block(14, 75, 6, 5, 8, "steel")],
        enemies=[Spot(6, -50), Spot(-4, -40), Spot(60, 80), Spot(-30, 80), Spot(-19.5, -10, 14)],
        drive_end=Spot(0, 90),
        landmark=Landmark("Chimney", -45, 75, [
            Block(-45, 75, 7, 48, 7, "brick"), Block(-45, 75, 7.4, 3, 7.4, "hazard", 40)]),
        checkpoints=[Spot(0, -5)],
        fans=[Fan(-17.6, 8, -10, 90), Fan(17.6, 10, 12, -90), Fan(17.6, 10, 28, -90)],
        belts=[Belt(-14, -10, 6, 40), Belt(14, 20, 6, 40)]),
    LevelPlan(
        "River bridge", "grass", "asphalt",
        blocks=[Block(0, 20, 16, 1, 90, "concrete", 2), Block(-10, 0, 2, 26, 2, "steel", -8),
                Block(10, 40, 2, 26, 2, "steel", -8),
                # Railings keep the deck a narrow way over the river.
                Block(-7.5, 20, 1, 1.2, 90, "steel", 3), Block(7.5, 20, 1, 1.2, 90, "steel", 3),
                # Houses on the far bank whose roofs the gunners hold.
                Block(-30, 82, 14, 6, 12, "brick"), Block(30, 86, 14, 8, 12, "concrete")],
        enemies=[Spot(-12, -65), Spot(12, -55), Spot(-5, -10, 3), Spot(-24.5, 77.5, 6), Spot(5, 40, 3),
                 Spot(24.5, 81.5, 8)],
        drive_end=Spot(0, 90),
        # The bridge's two towers, joined high over the deck.
        landmark=Landmark("BridgeTowers", 0, 20, [
            Block(-10, 0, 2, 26, 2, "stripe_red", 18), Block(10, 0, 2, 26, 2, "stripe_red", 18),
            Block(0, 0, 22, 2, 2, "stripe_red", 42), Block(-10, 40, 2, 26, 2, "stripe_red", 18),
            Block(10, 40, 2, 26, 2, "stripe_red", 18), Block(0, 40, 22, 2, 2, "stripe_red", 42)]),
        land=[(-100, -25), (65, 100)], water=True,
        ramps=[Ramp(0, -39, 16, 14, 3), Ramp(0, 79, 16, 14, 3, 180)],
        checkpoints=[Spot(0, 0, 3), Spot(0, 40, 3)]),
    LevelPlan(
        "Mountain heights", "rock", "asphalt",
        blocks=[Block(-40, 0, 40, 40, 80, "rock"), Block(40, 30, 40, 55, 80, "rock"),
                Block(0, 85, 60, 10, 30, "grass"),
                # A ledge over the foot of the ramp.
                Block(25, -12, 12, 6, 12, "rock")],
        enemies=[Spot(-8, -22), Spot(8, -16), Spot(-10, -10), Spot(20.5, -12, 6),
                 Spot(-10, 80, 10), Spot(10, 90, 10)],
        drive_end=Spot(0, 92, 10),
        landmark=Landmark("SummitMast", -22, 90, [
            Block(-22, 90, 2, 26, 2, "steel", 10), Block(-22, 90, 4, 2, 4, "light_bar", 36)]),
        land=[(-100, 0), (70, 100)],
        ramps=[Ramp(0, 0, 6, 70, 10)],
        checkpoints=[Spot(0, -8), Spot(0, 76, 10)],
        finish=Spot(0, 92, 10)),
    LevelPlan(
        "Military base", "olive", "asphalt",
        blocks=[Block(-30, -20, 20, 5, 14, "olive"), Block(30, 10, 20, 5, 14, "olive"),
                Block(-60, 40, 2, 4, 120, "concrete"), Block(25, 60, 4, 16, 4, "steel"),
                Block(55, -50, 30, 1.5, 3, "hazard"), Block(55, -30, 30, 1.5, 3, "hazard"),
                # A watchtower by the far gate.
                Block(-40, 60, 4, 8, 4, "olive")],
        enemies=[Spot(-12, -55), Spot(14, -45), Spot(12, -20), Spot(21.5, 10, 5), Spot(14, 30),
                 Spot(-40, 60, 8), Spot(0, 75)],
        drive_end=Spot(0, 90),
        landmark=Landmark("RadarMast", 50, 75, [
            Block(50, 75, 3, 26, 3, "steel"), Block(50, 75, 12, 7, 1, "police_white", 26)]),
        checkpoints=[Spot(0, 0)],
        hurdles=[Spot(-4, -50), Spot(4, -35), Spot(-4, -20), Spot(4, -5), Spot(-4, 10),
                 Spot(4, 25)],
        mines=[Spot(45, -40), Spot(55, -40), Spot(65, -40)]),
    LevelPlan(
        "Night city", "night_ground", "asphalt",
        blocks=[Block(-28, -20, 18, 50, 18, "night_tower"),
                Block(28, -20, 18, 36, 18, "night_tower"),
                Block(-28, 30, 18, 60, 18, "night_tower"),
                Block(28, 30, 18, 44, 18, "night_tower"),
                Block(-19, 30, 0.2, 30, 10, "window_light", 10),
                # Low blocks with gunners on their roofs.
                Block(-80, -60, 16, 10, 16, "night_tower"),
                Block(80, -40, 16, 12, 16, "night_tower"),
                Block(-80, 50, 16, 8, 16, "night_tower")],
        enemies=[Spot(12, -55), Spot(-12, -40), Spot(-73.5, -60, 10), Spot(12, -2),
                 Spot(73.5, -40, 12), Spot(-12, 10), Spot(-73.5, 50, 8), Spot(-12, 65)],
        drive_end=Spot(0, 90),
        landmark=Landmark("Spire", -28, 30, [Block(-28, 30, 2, 16, 2, "light_bar", 60)]),
        roads=[Road(60, 0, 18, 190)],
        checkpoints=[Spot(0, 20)],
        traffic=[TrafficLoop(0, -95, 85, 4), TrafficLoop(60, -90, 90, 2)]),
    LevelPlan(
        "Robot yard", "scrap", "asphalt",
        blocks=[Block(-30, 10, 20, 8, 20, "scrap"), Block(30, -10, 16, 6, 16, "scrap")],
        enemies=[Spot(-12, -55), Spot(12, -45), Spot(-21.5, 10, 8), Spot(14, -12), Spot(-12, 25),
                 Spot(12, 35), Spot(23.5, -10, 6), Spot(12, 62)],
        drive_end=Spot(0, 94),
        landmark=Landmark("BigRobot", 0, 80, [
            Block(0, 80, 8, 24, 6, "enemy_crimson"), Block(0, 80, 14, 6, 8, "enemy_crimson", 24),
            Block(0, 80, 5, 5, 5, "iron", 30)]),
        ramps=[Ramp(0, -10, 6, 8, 1.5)],
        roads=[Road(0, 68, 10, 200, 90)],
        checkpoints=[Spot(0, 10)],
        finish=Spot(0, 94),
        hurdles=[Spot(-12, -45), Spot(12, -30), Spot(-1.5, 40)],
        traffic=[TrafficLoop(0, -95, 60, 1)],
        trucks=[Spawner(-95, 68, 90)],
        ball_launchers=[Launcher(-19.5, 14, 3, 90, 2.8)],
        fans=[Fan(0, 16, 76.6, 180)],
        belts=[Belt(14, 60, 6, 30)],
        mines=[Spot(40, 40), Spot(-40, 50)]),
]
# Hurdles that only the free drive adds, on top of each level's own (see the level plans).
FREE_DRIVE_HURDLES = [
    [Spot(-4, -55), Spot(4, -37), Spot(-4, -19)],
    [Spot(-4, -55), Spot(4, -37), Spot(-4, -19), Spot(4, -1)],
    [Spot(-4, -55), Spot(4, -37), Spot(-4, -25), Spot(4, -1)],
    [Spot(-4, -55), Spot(4, -37), Spot(-4, -19), Spot(4, -1), Spot(-4, 17)],
    [Spot(-4, -55), Spot(4, -37), Spot(-4, -19), Spot(4, -1), Spot(-4, 17)],
    [Spot(-4, -60), Spot(4, -50), Spot(-4, -15, 3), Spot(4, 5, 3), Spot(-4, 25, 3),
     Spot(4, 45, 3)],
    [Spot(-4, -60), Spot(4, -50), Spot(-4, -40), Spot(4, -30), Spot(-4, -20),
     Spot(4, 82, 10)],
    [Spot(-4, 45)],
    [Spot(-4, -55), Spot(4, -37), Spot(-4, -19), Spot(4, -1), Spot(-4, 17), Spot(4, 35),
     Spot(-4, 53), Spot(4, 71)],
    [Spot(-4, -70), Spot(4, -60), Spot(-4, -20), Spot(4, 5), Spot(-4, 20)],
]

# The autoplay's arena (arena.py): open ground, the gunners in a fan ahead of the spawn, in
# sight and beyond their own 20-unit ray.
ARENA_SPAWN = (0, -80, 0)
ARENA_KILLS = 4
ARENA_ENEMY_MIX = ["gunner"]
ARENA_PLAN = LevelPlan(
    "Arena", "concrete", "asphalt", blocks=[],
    enemies=[Spot(0, -50), Spot(-12, -54), Spot(12, -54)], drive_end=Spot(0, -40),
    checkpoints=[Spot(0, -70)])

# --- Dressing ---------------------------------------------------------------------------

# Street and setting props, made from each level's plan (tools/scenes/dressing.py). Sizes in
# metres: props at a street's scale, read from the follow camera.
# Ids of each level's props, past every other block of the scenes.
PROPS_FIRST_ID = 30000
PROPS_IDS_PER_LEVEL = 1000
COLOURS.update({
    "paving": (0.74, 0.73, 0.70),
    "kerb": (0.86, 0.86, 0.84),
    "lamp_post": (0.24, 0.26, 0.30),
    "lamp_glow": (1.00, 0.92, 0.66),
    "bark": (0.38, 0.26, 0.16),
    "leaves": (0.26, 0.52, 0.22),
    "fir": (0.15, 0.36, 0.22),
    "white": (1.0, 1.0, 1.0),
    "railing": (0.88, 0.89, 0.91),
    "bollard": (0.20, 0.21, 0.23),
    "far_grass": (0.38, 0.56, 0.32),
})
# What a setting is dressed with: pavements with kerbs along its roads, lamps beside them,
# trees ("leaves", "fir" or None), scattered rocks (their paint, or None), container stacks,
# bollards along a quay, and what stands beyond its edge ("city", "hills" or "trees", on
# land of FAR paint).
Dressing = namedtuple("Dressing", "pavements lamps trees rocks containers quay beyond far")
DRESSINGS = {
    "Downtown": Dressing(True, True, "leaves", None, False, False, "city", "city_grey"),
    "Harbour": Dressing(False, True, None, None, True, True, "city", "concrete"),
    "Highway": Dressing(False, True, "leaves", None, False, False, "trees", "far_grass"),
    "Desert outpost": Dressing(False, False, None, "rock", False, False, "hills", "sand"),
    "Factory": Dressing(True, True, None, None, False, False, "city", "concrete"),
    "River bridge": Dressing(False, True, "leaves", None, False, False, "trees", "far_grass"),
    "Mountain heights": Dressing(False, False, "fir", "rock", False, False, "hills", "rock"),
    "Military base": Dressing(False, True, None, None, False, False, "trees", "olive"),
    "Night city": Dressing(True, True, "leaves", None, False, False, "city", "night_ground"),
    "Robot yard": Dressing(False, True, None, "scrap", False, False, "hills", "scrap"),
}
DEFAULT_DRESSING = Dressing(False, True, None, None, False, False, "hills", "far_grass")
PAVEMENT_WIDTH = 3.0
PAVEMENT_HEIGHT = 0.03
KERB_SIZE = (0.3, 0.15)  # width, height
# Street lamps every LAMP_SPACING along each side of a road, the two sides staggered; the
# post stands LAMP_SET_BACK from the road's edge and its arm reaches back over the road.
LAMP_SPACING = 26
LAMP_SET_BACK = 0.6
LAMP_POST_SIZE = (0.28, 7.0, 0.28)
LAMP_ARM_SIZE = (1.8, 0.22, 0.45)
LAMP_LANTERN_SIZE = (0.9, 0.1, 0.36)
# Trees: between the lamps in a street, or further out on a verge; trunk and crown sizes.
TREE_SPACING = 26
STREET_TREE_SET_BACK = 5.0
VERGE_TREE_SET_BACK = 9.0
TRUNK_SIZE = (0.5, 2.4, 0.5)
CROWN_SIZES = {"leaves": (3.6, 3.4, 3.6), "fir": (3.4, 6.0, 3.4)}
# Facades wrap the blocks of these paints with storeys of windows over a ground floor: the
# picture of each storey band, and whether the paint tints it (else it is drawn as painted).
Facade = namedtuple("Facade", "upper ground tinted")
FACADES = {
    "concrete": Facade("facade_windows", "facade_ground", True),
    "brick": Facade("facade_windows", "facade_ground", True),
    "steel": Facade("facade_windows", "facade_ground", True),
    "glass": Facade("facade_curtain", "facade_ground", True),
    "night_tower": Facade("facade_lit", "facade_lit_ground", False),
    "container_red": Facade("container_ribs", None, True),
    "container_blue": Facade("container_ribs", None, True),
    "container_green": Facade("container_ribs", None, True),
}
# A block is a building when it stands on the ground this tall and this wide at least.
BUILDING_MIN_HEIGHT = 6
BUILDING_MIN_WIDTH = 6
GROUND_STOREY_HEIGHT = 4.5
# Upper storeys come in bands of three, about this tall each band.
STOREY_BAND_HEIGHT = 10.5
FACADE_GAP = 0.05  # off the block's walls, so the two never fight
# Railings along raised decks (bridges, overpasses); those a car can reach by a ramp hold it.
RAILING_HEIGHT = 1.1
RAILING_POST_SPACING = 6
RAILING_BAR = 0.12
# A deck is a thin concrete block lifted off the ground.
DECK_MAX_THICKNESS = 2
# Container stacks in a yard: rows two containers deep, one to three high.
CONTAINER_SIZE = (12.2, 2.6, 2.45)
CONTAINER_PAINTS = ["container_red", "container_blue", "container_green"]
CONTAINER_STACK_HEIGHTS = [2, 1, 3, 2, 1]
CONTAINER_GRID = (18, 11)  # x, z between stack sites
MAX_CONTAINER_STACKS = 12
# Rocks scattered where nothing else stands: sizes from and to, on a grid with jitter.
ROCK_SIZE_RANGE = (1.6, 4.2)
ROCK_GRID = 16
MAX_ROCKS = 18
# Bollards every BOLLARD_SPACING along a quay's edge, set back from the water.
BOLLARD_SPACING = 8
BOLLARD_SIZE = (0.5, 0.8, 0.5)
BOLLARD_SET_BACK = 1.5
# Props keep this far from where play happens: roads, enemies, gates, the start and the rest.
CLEARANCE = 3.0
START_CLEARANCE = 10.0
# Beyond the edge: land reaching FAR_LAND further out, and what stands on it, all of it out
# of the neighbouring levels' sight (their cameras cull beyond 300).
FAR_LAND = 80
SKYLINE_PAINTS = ["concrete", "glass", "brick", "city_grey"]
SKYLINE_HEIGHTS = [34, 52, 26, 44, 60, 30]
SKYLINE_SPACING = 32
HILL_SIZES = [(56, 18, 36), (50, 22, 40), (44, 14, 30)]
