"""Draws the save browser as a new user first sees it: the game in a real window on an X server of its own, talking to
a new stand-in server, which starts with the samples. Waits until every thumbnail has arrived and the screen stands
still, so that the picture is the same on every run.

The environment names the game and the server as for the end-to-end scenarios (see tests/e2e/harness.py); the argument
is the PNG file to write.
"""

import collections
import json
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tests" / "e2e"))

from game import BLACK, OPEN_BUTTON, Game  # noqa: E402  (the harness is found through the path above)
from harness import SCREEN_SIZE  # noqa: E402

MANIFEST = ROOT / "assets" / "samples" / "samples.json"

# The front page: the tag cloud, below it tiles five to a row, each with its thumbnail near the top; and where the
# pointer hovers nothing, between the two.
TAG_CLOUD = (0, 58, 629, 60)
TILE_COLUMNS, FIRST_TILE, TILE_PITCH = 5, (2, 121), (125, 95)
THUMBNAIL_OFFSET, THUMBNAIL_SIZE = (5, 3), (106, 66)
OUT_OF_THE_WAY = (314, 119)


class SaveBrowser(Game):
    output = None  # where the picture goes
    last_look = None

    def draw(self):
        manifest = json.loads(MANIFEST.read_text())
        shown = [save for save in manifest["Saves"] if save["Published"]]
        self.start_server(empty=False)
        self.start_playing()
        self.click(*OPEN_BUTTON)
        self.wait_for_text(manifest["MessageOfTheDay"])
        self.wait_for_text(most_used_tag(shown), TAG_CLOUD)
        self.wait_for_text("Page 1 of 1")
        self.move(*OUT_OF_THE_WAY)
        self.wait_for(lambda: self.shows_thumbnails(len(shown)), "every thumbnail")
        self.wait_for(self.still_screen, "the screen to stand still")
        self.screenshot().save_png(self.output)

    def shows_thumbnails(self, count):
        """Until its picture arrives, a tile shows nothing inside the frame of its thumbnail."""
        screen = self.screenshot()
        for tile in range(count):
            x = FIRST_TILE[0] + tile % TILE_COLUMNS * TILE_PITCH[0] + THUMBNAIL_OFFSET[0]
            y = FIRST_TILE[1] + tile // TILE_COLUMNS * TILE_PITCH[1] + THUMBNAIL_OFFSET[1]
            if all(colour == BLACK for colour in screen.area(x, y, *THUMBNAIL_SIZE)):
                return False
        return True

    def still_screen(self):
        """This look agrees with the last one, a frame or more before, so neither caught the game drawing."""
        look = self.screenshot().area(0, 0, *SCREEN_SIZE)
        last, self.last_look = self.last_look, look
        return look == last


def most_used_tag(saves):
    """Which the cloud shows, however many tags there are."""
    return collections.Counter(tag for save in saves for tag in save["Tags"]).most_common(1)[0][0]


def main():
    if len(sys.argv) != 2:
        return f"Usage: {sys.argv[0]} OUTPUT.png"
    SaveBrowser.output = Path(sys.argv[1]).resolve()
    result = unittest.TestResult()
    SaveBrowser("draw").run(result)
    for _, trace in result.errors + result.failures:
        sys.stderr.write(trace)
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
