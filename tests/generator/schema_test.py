#!/usr/bin/env python3
"""The generator refuses scene data whose classes or fields the game does not register."""

import contextlib
import io
import pathlib
import sys
import unittest
from unittest import mock

sys.dont_write_bytecode = True
TOOLS = pathlib.Path(__file__).resolve().parents[2] / "tools"
sys.path.insert(0, str(TOOLS))

import generate_assets  # noqa: E402
from scenes import builder, schema  # noqa: E402


def bus_scene(**follower_fields):
    ids = builder.IdBlock(1)
    bus = builder.SceneObject(ids, "Bus").add("SplinePathFollower", **follower_fields)
    wheel = builder.SceneObject(ids, "Wheel").add("ContinuousSpinner", enabled=False)
    return builder.scene([builder.SceneObject(ids, "Traffic").adopt(bus.adopt(wheel))])


class SchemaCheck(unittest.TestCase):
    def test_names_the_object_class_and_field_of_each_problem(self):
        ids = builder.IdBlock(7)
        template = builder.SceneObject(ids, "Crate").add("Lamp", glow=1)
        cases = [
            (bus_scene(speed=5, loop=True), []),
            (bus_scene(speeed=5),
             ["s.json: object 'Bus' (id 1): SplinePathFollower.speeed: "
              "SplinePathFollower has no field 'speeed'"]),
            (template.to_json(), ["s.json: object 'Crate' (id 7): unknown class 'Lamp'"]),
        ]
        for data, expected in cases:
            with self.subTest(expected=expected):
                self.assertEqual(schema.problems(data, schema.load_schema(), "s.json"), expected)

    def test_generator_stops_on_a_misspelt_field_and_writes_nothing(self):
        made = [("scenes/Traffic.json", bus_scene(loopp=False))]
        errors = io.StringIO()
        with mock.patch.object(generate_assets, "built", return_value=made), \
                mock.patch.object(pathlib.Path, "write_text") as write, \
                contextlib.redirect_stderr(errors), self.assertRaises(SystemExit) as stop:
            generate_assets.main()
        self.assertEqual(stop.exception.code, 1)
        self.assertIn("scenes/Traffic.json: object 'Bus' (id 1): SplinePathFollower.loopp",
                      errors.getvalue())
        write.assert_not_called()


if __name__ == "__main__":
    unittest.main()
