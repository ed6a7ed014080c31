"""scripts/run.sh started where there is no X display: it starts the bundled server, the game says what it needs and
ends, and so does the server. Run from the release build, which the script uses.
"""

import os
import subprocess
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "run.sh"


class WithoutDisplay(unittest.TestCase):
    def test_the_game_says_what_it_needs_and_nothing_is_left_running(self):
        with tempfile.TemporaryDirectory(prefix="quorva-run-") as home:
            environment = {name: value for name, value in os.environ.items()
                           if name not in ("DISPLAY", "SDL_VIDEODRIVER", "QUORVA_API_HOST")
                           and not name.startswith("XDG_")}
            result = subprocess.run(["bash", SCRIPT], env={**environment, "HOME": home}, stdin=subprocess.DEVNULL,
                                    capture_output=True, text=True, timeout=240)
            self.assertEqual(result.returncode, 1, result.stderr)
            self.assertEqual(result.stderr.splitlines()[-1], "Quorva needs an X display: DISPLAY is not set.")
            self.assertTrue((Path(home) / ".local/share/quorva/server").is_dir(), "the server had started")
            self.assertEqual(processes_mentioning(home), [])


def processes_mentioning(text):
    """The ids of the processes whose command line holds the text."""
    found = []
    for process in Path("/proc").iterdir():
        try:
            if process.name.isdigit() and text.encode() in (process / "cmdline").read_bytes():
                found.append(int(process.name))
        except OSError:
            pass  # it has ended
    return found


if __name__ == "__main__":
    unittest.main()
