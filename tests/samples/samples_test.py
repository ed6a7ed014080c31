"""The sample saves and the program that makes them.

The saves in assets/samples/saves are made afresh and compared with those committed, byte for byte. When one differs,
the simulation or the save writer has changed what its scene builds: look at the new save in the game, and remake them
all with scripts/samples.sh.

Arguments: the program quorva-samples, then the folder of the samples.
"""

import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SAMPLES = Path(sys.argv.pop())
PROGRAM = sys.argv.pop()


class Saves(unittest.TestCase):
    def test_every_scene_makes_its_committed_save(self):
        scenes = sorted(SAMPLES.glob("*.lua"))
        committed = SAMPLES / "saves"
        self.assertEqual(sorted(save.stem for save in committed.glob("*.kgs")), [scene.stem for scene in scenes],
                         "each scene has a save of the same name, and each save a scene")
        listed = json.loads((SAMPLES / "samples.json").read_text())["Saves"]
        self.assertEqual(sorted(save["Scene"] for save in listed), [scene.stem for scene in scenes],
                         "the manifest lists each scene once, and no other")
        if not scenes:
            return
        with tempfile.TemporaryDirectory(prefix="quorva-samples-") as scratch:
            subprocess.run([PROGRAM, "saves", scratch, *scenes], check=True)
            for scene in scenes:
                with self.subTest(scene.name):
                    made = (Path(scratch) / f"{scene.stem}.kgs").read_bytes()
                    if made != (committed / f"{scene.stem}.kgs").read_bytes():
                        self.fail(f"{scene.name} makes another save now: run scripts/samples.sh")


class Failure(unittest.TestCase):
    def test_a_failing_scene_is_reported_and_keeps_its_old_save(self):
        with tempfile.TemporaryDirectory(prefix="quorva-samples-") as scratch:
            folder = Path(scratch)
            (folder / "failing.lua").write_text("sim.partCreate(-1, 10, 10, elem.DEFAULT_QX_DMND)\nerror('no lava')\n")
            (folder / "working.lua").write_text("sim.partCreate(-1, 10, 10, elem.DEFAULT_QX_DMND)\n")
            (folder / "failing.kgs").write_bytes(b"old")

            result = subprocess.run([PROGRAM, "saves", folder, folder / "failing.lua", folder / "working.lua"],
                                    capture_output=True, text=True)
            self.assertEqual(result.returncode, 1)
            self.assertIn("failing.lua:2: no lava", result.stderr)
            self.assertEqual((folder / "failing.kgs").read_bytes(), b"old")
            self.assertTrue((folder / "working.kgs").read_bytes())


if __name__ == "__main__":
    unittest.main()
