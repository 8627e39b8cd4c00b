"""Checks the classes and fields that scene data names against the classes the game registers.

The schema is `robocar --dump-classes`, committed as tools/scenes/classes.json so the generator
runs without a build; the ctest `class_schema_committed` fails when the two drift apart."""

import json
import pathlib

SCHEMA_FILE = pathlib.Path(__file__).resolve().parent / "classes.json"

# Keys the scene loader reads on every component, whatever its class.
COMPONENT_KEYS = {"type", "enabled"}


class SchemaError(ValueError):
    pass


def load_schema(path=SCHEMA_FILE):
    return json.loads(pathlib.Path(path).read_text())


def problems(data, schema, source):
    """Every component of DATA (a scene {"objects": [...]} or one template object) whose class
    or field the schema does not know, as "SOURCE: object 'NAME' (id N): Class.field: why"."""
    roots = data["objects"] if "objects" in data else [data]
    found = []

    def walk(obj):
        where = f"{source}: object '{obj.get('name')}' (id {obj.get('id')})"
        for component in obj.get("components", []):
            class_name = component.get("type")
            fields = schema.get(class_name)
            if fields is None:
                found.append(f"{where}: unknown class '{class_name}'")
                continue
            for key in sorted(component.keys() - COMPONENT_KEYS - fields.keys()):
                found.append(f"{where}: {class_name}.{key}: {class_name} has no field '{key}'")
        for child in obj.get("children", []):
            walk(child)

    for root in roots:
        walk(root)
    return found


def check(outputs, schema=None):
    """Raises SchemaError listing every problem of the (SOURCE, DATA) pairs in OUTPUTS."""
    schema = load_schema() if schema is None else schema
    found = [line for source, data in outputs for line in problems(data, schema, source)]
    if found:
        raise SchemaError("\n".join(found))
