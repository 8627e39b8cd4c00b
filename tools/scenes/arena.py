"""The arena: a small test level on which the player who stands at the spawn point, as the
robot, has every enemy in reach of its gun. It takes level 1's place in a test build of the
assets (generate_assets.py --arena DIR), so the check that no mission is won from its spawn
point is shown able to fail."""

from . import values


def play_on_level_one():
    values.LEVEL_PLANS[0] = values.ARENA_PLAN
    values.LEVEL_KILLS[0] = values.ARENA_KILLS
    values.LEVEL_ENEMY_MIX[0] = values.ARENA_ENEMY_MIX
    values.SPAWN_POINTS[0] = values.ARENA_SPAWN
