#!/usr/bin/env python3
"""Writes every file under assets/ from the scene builders in tools/scenes.

Run from anywhere: python3 tools/generate_assets.py. The output is deterministic, so the
committed files change only when a builder or a value does. Every class and field the builders
name is checked against tools/scenes/classes.json first: a misspelt one fails, naming the
object, and nothing is written. With --check it writes nothing and fails, naming each file,
when the committed assets differ from what the builders make. With --arena DIR it writes
into DIR the assets of a test build whose level 1 is the arena (scenes/arena.py)."""

import json
import pathlib
import sys

sys.dont_write_bytecode = True  # keeps the tree free of caches beside the committed tools
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from scenes import effects, enemies, free_drive, gameplay, hazards, main_menu, values  # noqa: E402
from scenes import arena, robot, schema, weapons  # noqa: E402
from scenes.shapes import template_json  # noqa: E402

ASSETS = pathlib.Path(__file__).resolve().parent.parent / "assets"


def built():
    yield "scenes/MainMenu.json", main_menu.build()
    yield "scenes/Gameplay.json", gameplay.build()
    yield "scenes/FreeDrive.json", free_drive.build()
    builds = [*effects.TEMPLATES, *weapons.TEMPLATES, *hazards.TEMPLATES, *robot.TEMPLATES,
              *[enemies.extra_enemy_template(p) for p in (values.AI_PREFAB_1, values.AI_PREFAB_2)]]
    for folder, group in (("templates", builds), ("resources", effects.RESOURCES)):
        for build in group:
            data = template_json(build)
            yield f"{folder}/{data['name']}.json", data


def outputs():
    """What the builders make, checked against the class schema."""
    made = list(built())
    try:
        schema.check(made)
    except schema.SchemaError as problems:
        print(problems, file=sys.stderr)
        print("fix the builder, or if a class changed: build/ci/robocar --dump-classes > "
              "tools/scenes/classes.json", file=sys.stderr)
        sys.exit(1)
    return made


def text_of(data):
    return json.dumps(data, indent=1, sort_keys=True) + "\n"


def check():
    stale = []
    for relative, data in outputs():
        path = ASSETS / relative
        if not path.is_file() or path.read_text() != text_of(data):
            stale.append(relative)
    for relative in stale:
        print(f"assets/{relative} differs from what tools/generate_assets.py makes", file=sys.stderr)
    if stale:
        print("regenerate with: python3 tools/generate_assets.py", file=sys.stderr)
    return 1 if stale else 0


def write(into):
    written = set()
    for relative, data in outputs():
        path = into / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text_of(data))
        written.add(path)
    print(f"wrote {len(written)} files under {into}")
    return written


def main():
    if sys.argv[1:] == ["--check"]:
        sys.exit(check())
    if len(sys.argv) == 3 and sys.argv[1] == "--arena":
        arena.play_on_level_one()
        write(pathlib.Path(sys.argv[2]))
        return
    written = write(ASSETS)
    # Left in place, so nothing made by hand is lost; a stale one is for its author to remove.
    for path in sorted(ASSETS.rglob("*.json")):
        if path not in written:
            print(f"not written by the generator: {path}", file=sys.stderr)


if __name__ == "__main__":
    main()
