#!/usr/bin/env python3
"""Fails when tools/scenes/classes.json is not what `robocar --dump-classes` prints, naming
each class and field that differs, so the generator never checks against a stale schema.

usage: check_class_schema.py ROBOCAR [SCHEMA]"""

import json
import pathlib
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from scenes.schema import SCHEMA_FILE  # noqa: E402


def differences(committed, printed):
    for name in sorted(committed.keys() | printed.keys()):
        if name not in printed:
            yield f"{name}: committed, but no longer registered"
        elif name not in committed:
            yield f"{name}: registered, but not in the committed schema"
        else:
            old, new = committed[name], printed[name]
            for field in sorted(old.keys() | new.keys()):
                was, now = old.get(field, "nothing"), new.get(field, "nothing")
                if was != now:
                    yield f"{name}.{field}: committed {was}, registered {now}"


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    robocar = sys.argv[1]
    schema_file = pathlib.Path(sys.argv[2]) if len(sys.argv) == 3 else SCHEMA_FILE
    dump = subprocess.run([robocar, "--dump-classes"], capture_output=True, text=True)
    if dump.returncode != 0:
        sys.exit(f"{robocar} --dump-classes exited {dump.returncode}: {dump.stderr}")
    found = list(differences(json.loads(schema_file.read_text()), json.loads(dump.stdout)))
    for line in found:
        print(f"{schema_file.name}: {line}", file=sys.stderr)
    if found:
        print(f"update it with: {robocar} --dump-classes > {schema_file}", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
