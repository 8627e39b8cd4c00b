"""What each level asks of the player, from its plan: the kills it takes, and its finish where
it has one (reaching it wins the level too). The objective dialog shows the level's own."""

from . import values
from .world import plan_of


def objective(level):
    kills = values.LEVEL_KILLS[level - 1]
    target = f"Destroy {kills} enemies"
    return f"{target} or reach the finish" if plan_of(level).finish else target


def texts():
    """One objective for each level, level 1 first."""
    return [objective(level) for level in range(1, values.LEVEL_COUNT + 1)]
