#!/usr/bin/env python3
"""Checks every #include under src/ against the layer order written in README.md.

The order is the first fenced block after the paragraph "Layers:" in the README's Layout section:
  A, B -> C, D       files of A and B may include C and D, and whatever C and D may include
  door GLOB: H...    headers matching H (an outside library's) only in files matching GLOB
A module is a top folder of src/ ("level"), or a folder of src/platform ("platform/core");
files right under src/platform form the module "platform". Exits 1 naming file:line and the
arrow for every include that breaks the order.
"""

import argparse
import fnmatch
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".inc"}


def read_order(readme):
    text = readme.read_text()
    match = re.search(r"^Layers:.*?^```[^\n]*\n(.*?)^```", text, re.M | re.S)
    if not match:
        raise SystemExit(f"{readme}: no layer order (a fenced block after a paragraph 'Layers:')")
    arrows, doors = {}, []
    for number, line in enumerate(match.group(1).splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        if line.startswith("door "):
            where, _, headers = line[len("door "):].partition(":")
            doors.append((where.strip(), headers.split()))
        elif "->" in line:
            left, right = line.split("->", 1)
            targets = [t.strip() for t in right.split(",") if t.strip()]
            for source in (s.strip() for s in left.split(",")):
                arrows.setdefault(source, set()).update(targets)
        else:
            raise SystemExit(f"{readme}: layer order line {number} is neither an arrow "
                             f"nor a door: {line}")
    return arrows, doors


def reachable(arrows):
    """Each module with everything it may include, following the arrows down."""
    closure = {}
    for start in arrows:
        seen, todo = set(), list(arrows[start])
        while todo:
            module = todo.pop()
            if module not in seen:
                seen.add(module)
                todo.extend(arrows.get(module, ()))
        closure[start] = seen
    return closure


def module_of(path):
    """The module of a path relative to src/, or None outside every module."""
    parts = path.parts
    if parts[0] != "platform":
        return parts[0] if len(parts) > 1 else None
    return "platform/" + parts[1] if len(parts) > 2 else "platform"


def check(root):
    src = root / "src"
    arrows, doors = read_order(root / "README.md")
    closure = reachable(arrows)
    problems = []
    for file in sorted(p for p in src.rglob("*") if p.suffix in SOURCE_SUFFIXES):
        relative = file.relative_to(src)
        own = module_of(relative)
        for number, line in enumerate(file.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            quote, name = match.groups()
            where = f"src/{relative.as_posix()}:{number}"
            for door, headers in doors:
                if any(fnmatch.fnmatch(name, h) for h in headers) and \
                        not fnmatch.fnmatch(relative.as_posix(), door):
                    problems.append(f"{where}: {own} -> <{name}>: only {door} may include it")
            target = None
            if quote == '"' and (file.parent / name).is_file():
                target = (file.parent / name).resolve().relative_to(src.resolve())
            elif (src / name).is_file():
                target = pathlib.Path(name)
            elif quote == '"':
                problems.append(f'{where}: "{name}" is no file under src/')
                continue
            if target is None:
                continue  # a system or library header
            wanted = module_of(target)
            if wanted is None or wanted == own:
                continue
            if wanted not in closure.get(own, ()):
                problems.append(f'{where}: {own} -> {wanted} ("{name}") is not in the layer '
                                f"order of README.md")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=pathlib.Path,
                        default=pathlib.Path(__file__).resolve().parents[1],
                        help="the repository (holding README.md and src/)")
    problems = check(parser.parse_args().root)
    for problem in problems:
        print(problem)
    if problems:
        print(f"include_rule: {len(problems)} include(s) break the layer order")
        return 1
    print("include_rule: every include follows the layer order")
    return 0


if __name__ == "__main__":
    sys.exit(main())
