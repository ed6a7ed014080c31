"""A copy of the game updates itself from the stand-in server."""

import bz2
import filecmp
import json
import os
import shlex
import shutil
import struct
import unittest
from pathlib import Path

from game import BAR_AREA, Game

ORIGINAL = os.environ["QUORVA_PROGRAM"]
NOTICE = "A new version is available"
# Says that it runs and hands over to the game, which would take long to compress.
NEW_PROGRAM = f"#!/bin/sh\necho The new program runs\nexec {shlex.quote(ORIGINAL)}\n".encode()


class Update(Game):
    def setUp(self):
        super().setUp()
        self.start_server()
        self.executable = Path(shutil.copy(ORIGINAL, self.directory / "quorva"))
        self.payload = self.server_data / "updates" / "next"
        self.payload.parent.mkdir(exist_ok=True)
        (self.server_data / "update.json").write_text(json.dumps({"Major": 999, "Build": 9999, "File": "next"}))

    def sign(self, program):
        """With a new key, which the game then trusts."""
        public, secret, message = (self.directory / name for name in ("public.key", "secret.key", "message"))
        message.write_bytes(program)
        self.run_tool("minisign", "-G", "-W", "-p", public, "-s", secret)
        self.run_tool("minisign", "-S", "-s", secret, "-m", message, "-x", f"{self.payload}.minisig")
        self.environment["QUORVA_TEST_KEY"] = public.read_text().split()[-1]

    def update_to(self, program):
        self.payload.write_bytes(b"BuTT" + struct.pack("<i", len(program)) + bz2.compress(program))
        self.start_playing()
        self.click_text(NOTICE)
        self.look_at("run-updater", "Run Updater")
        self.key("Return")

    def expect_refusal(self, reason):
        self.look_at("update-refused", "Autoupdate failed", reason)
        self.key("Escape")
        self.wait_for_exit(0)
        self.assertTrue(filecmp.cmp(self.executable, ORIGINAL, shallow=False))
        self.assertEqual(list(self.directory.glob("quorva-update*")), [])

    def test_a_signed_update_replaces_the_program_and_restarts_it(self):
        self.sign(NEW_PROGRAM)
        self.update_to(NEW_PROGRAM)
        self.wait_for(lambda: "The new program runs" in self.output(), "the restart")
        self.assertEqual(self.executable.read_bytes(), NEW_PROGRAM)
        self.wait_until_gone("Downloading update...")
        self.wait_for_text("[sign in]", BAR_AREA)
        self.close_window()
        self.wait_for_exit(0)
        self.assertFalse(self.preferences()["version"]["update"])

    def test_an_unsigned_update_is_refused(self):
        self.sign(NEW_PROGRAM)
        Path(f"{self.payload}.minisig").unlink()
        self.update_to(NEW_PROGRAM)
        self.expect_refusal("Could not download the signature")

    def test_without_a_key_to_trust_it_ends_at_start(self):
        self.environment.pop("QUORVA_TEST_KEY", None)
        self.launch()
        self.wait_for_exit(1)
        self.assertEqual(self.output(),
                         "QUORVA_TEST_KEY is not set: it holds the public key that updates must be signed with.\n")
        self.assertFalse((self.directory / "quorva.pref").exists())

    def test_an_altered_update_is_refused(self):
        self.sign(NEW_PROGRAM)
        self.update_to(NEW_PROGRAM.replace(b"new", b"bad", 1))
        self.expect_refusal("Invalid signature")


if __name__ == "__main__":
    unittest.main()
