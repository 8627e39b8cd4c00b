"""What the minimap draws of a level: its roads, buildings and edge as footprints, its
checkpoints and finish as marks. Marked on the pieces the level's world is built of from its
plan, so the map follows every change of the plan."""

import re

# The level's pieces by name (a piece of the landmark is named after it), and what each is.
_KINDS = (
    (r"(Road|Street|Ramp)\d+", "road"),
    (r"Block\d+", "building"),
    (r"Edge\d+", "edge"),
    (r"Checkpoint\d+", "checkpoint"),
    (r"Finish", "finish"),
)


def mark_level(world, plan):
    """Marks the pieces of WORLD, the level built from PLAN, for the minimap."""
    kinds = list(_KINDS)
    if plan.landmark:
        kinds.append((re.escape(plan.landmark.name) + r"\d+", "building"))
    for piece in world.children:
        for pattern, kind in kinds:
            if re.fullmatch(pattern, piece.name):
                piece.add("MinimapShape", kind=kind)
                break
    return world
