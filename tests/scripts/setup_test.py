"""The scripts' set-up as a user who is not root, with stand-ins for the package tools so that nothing is installed.

Run by root, which is needed to become that user.
"""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

SCRIPTS = Path(__file__).resolve().parents[2] / "scripts"
USER, GROUP = "nobody", "nogroup"
# Each says what it was asked to do, and fails.
STAND_INS = {name: f'#!/bin/sh\necho "{name} $*" >&2\nexit 1\n' for name in ("apt-get", "sudo")}
# Knows no package, as for a name that is not installed.
STAND_INS["dpkg-query"] = "#!/bin/sh\nexit 1\n"
# What the scripts run before they install anything.
TOOLS = ("bash", "dirname", "realpath", "nproc")
MISSING = ("quorva-test-second", "quorva-test-first")
NOT_ROOT = ["These packages need to be installed as root:", "    apt-get install quorva-test-second quorva-test-first"]


@unittest.skipIf(os.geteuid() != 0, "only root can run it as another user")
class InstallPackages(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory(prefix="quorva-setup-")
        self.addCleanup(scratch.cleanup)
        self.root = Path(scratch.name)
        self.root.chmod(0o755)
        shutil.copytree(SCRIPTS, self.root / "scripts")

    def run_as_user(self, command, stand_ins=(), real=()):
        """Returns the status and the lines written to standard output and standard error. The PATH holds only the
        TOOLS, the real ones named, and the stand-ins named."""
        tools = Path(tempfile.mkdtemp(dir=self.root))
        tools.chmod(0o755)
        for name in (*TOOLS, *real):
            (tools / name).symlink_to(shutil.which(name))
        for name in stand_ins:
            (tools / name).write_text(STAND_INS[name])
            (tools / name).chmod(0o755)
        result = subprocess.run([shutil.which("setpriv"), f"--reuid={USER}", f"--regid={GROUP}", "--clear-groups",
                                 "--", *map(str, command)], env={"PATH": str(tools), "HOME": "/nonexistent"},
                                cwd=self.root, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, text=True, timeout=60)
        return result.returncode, result.stdout.splitlines()

    def install(self, packages, **tools):
        """install_packages, called as the scripts call it, and then a word to show that the caller went on."""
        return self.run_as_user(["bash", "-c", 'set -euo pipefail; source "$0"; install_packages "$@"; echo went on',
                                 self.root / "scripts" / "setup.sh", *packages], **tools)

    def test_what_is_missing_is_named_in_the_line_for_root_to_run(self):
        tools = {"real": ["dpkg-query"], "stand_ins": ["apt-get"]}
        self.assertEqual(self.install([MISSING[0], "bash", MISSING[1]], **tools), (1, NOT_ROOT))
        self.assertEqual(self.install(["bash"], **tools), (0, ["went on"]))

    def test_through_sudo_and_elsewhere(self):
        through_sudo = ["Installing: quorva-test-second quorva-test-first", "sudo apt-get update -qq"]
        elsewhere = ["This is not a Debian system. Quorva needs the equivalents of these packages: "
                     "quorva-test-second quorva-test-first", "went on"]
        for stand_ins, expected in [(["dpkg-query", "apt-get", "sudo"], (1, through_sudo)), ([], (0, elsewhere))]:
            with self.subTest(stand_ins=stand_ins):
                self.assertEqual(self.install(MISSING, stand_ins=stand_ins), expected)

    def test_every_script_that_installs_stops_there(self):
        scripts = [path for path in sorted((self.root / "scripts").glob("*.sh")) if "/setup.sh" in path.read_text()]
        self.assertIn("run.sh", [path.name for path in scripts])
        for script in scripts:
            with self.subTest(script=script.name):
                status, lines = self.run_as_user(["bash", script], stand_ins=["dpkg-query", "apt-get"])
                self.assertEqual((status, len(lines), lines[0]), (1, 2, NOT_ROOT[0]), lines)
                self.assertRegex(lines[1], r"^    apt-get install g\+\+ cmake ")


if __name__ == "__main__":
    unittest.main()
