"""The physics layers and tags of src/game/Layers.h, read from that header so that scene data
and the game's code share one list."""

import pathlib
import re

HEADER = pathlib.Path(__file__).resolve().parents[2] / "src" / "game" / "Layers.h"

_NAMESPACE = re.compile(r"^namespace game::(\w+) \{")
_ENTRY = re.compile(r"^inline constexpr (?:int|const char\*) (\w+) = (\d+|\"[^\"]*\");")


def _read(path):
    tables = {}
    table = None
    for line in path.read_text().splitlines():
        if match := _NAMESPACE.match(line):
            table = tables.setdefault(match.group(1), {})
        elif (match := _ENTRY.match(line)) and table is not None:
            value = match.group(2)
            table[match.group(1)] = value.strip('"') if value.startswith('"') else int(value)
    if not tables.get("layers") or not tables.get("tags"):
        raise SystemExit(f"{path}: no layers or tags found; is the file still in its form?")
    return tables


_TABLES = _read(HEADER)
LAYERS = _TABLES["layers"]
TAGS = _TABLES["tags"]
