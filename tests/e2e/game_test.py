"""The game itself, played as a new user would."""

import itertools
import json
import shutil
import socket
import unittest
from pathlib import Path

from game import (BLACK, DIALOGUE_AREA, ERROR_TITLE, EXPLOSIVES, FIRE, FORM_TITLE, LIQUIDS, METAL, PAUSE_BUTTON,
                  QUESTION_TITLE, SOLIDS, WALL, WALLS, WATER, WHITE, WOOD, Game)
from harness import LEFT, RIGHT


class FirstSession(Game):
    def test_a_new_user_plays_quits_and_comes_back(self):
        self.start_game()
        self.decline_installation()
        self.draw()
        self.zoom()
        self.copy_turn_paste_and_undo()
        self.search_and_pour()
        self.place_sign()
        stamp = self.make_stamp()
        self.light_fire()

        self.click(620, 8)  # the sand effect
        self.key("6")
        self.wait_for(lambda: self.screenshot().pixel(300, 120) != METAL, "the heat display")
        self.keep_screenshot("heat")
        self.quit()
        self.come_back(stamp)

    def decline_installation(self):
        self.wait_for_colour(QUESTION_TITLE, DIALOGUE_AREA)
        self.keep_screenshot("first-start")
        self.key("Escape", "space")
        self.wait_for_pixel(*PAUSE_BUTTON, WHITE)

    def draw(self):
        self.pick(SOLIDS, WOOD)
        self.drag((60, 330), (160, 330))
        self.wait_for_pixels(WOOD, (60, 330), (110, 330), (150, 330))
        self.drag((110, 320), (110, 250), "shift")
        self.drag((70, 220), (150, 250), "ctrl")
        self.wait_for_pixels(WOOD, (110, 290), (72, 248), (140, 222))
        self.drag((80, 235), (95, 235), button=RIGHT)
        self.wait_for_pixel(82, 235, BLACK)

        self.open_menu(WALLS)
        self.click(604 - 31 * 9 + 15, 394)
        for start, end in [((400, 260), (400, 340)), ((400, 340), (520, 340)), ((520, 340), (520, 260)),
                           ((520, 260), (400, 260))]:
            self.drag(start, end, "shift")
        self.wait_for_pixels(WALL, (401, 300), (460, 341), (521, 300), (460, 261))

        self.pick(LIQUIDS, WATER)
        self.run_tool("xdotool", "mousemove", 460, 300, "keydown", "ctrl", "keydown", "shift", "mousedown", LEFT)
        self.wait_for_pixels(WATER, (412, 272), (510, 330))
        self.run_tool("xdotool", "mouseup", LEFT, "keyup", "shift", "keyup", "ctrl")
        self.assertEqual(self.screenshot().pixel(380, 300), BLACK)
        self.keep_screenshot("drawn")

    def zoom(self):
        """The scope takes in the top of the wooden box; a click in the magnified picture paints inside the scope."""
        self.run_tool("xdotool", "mousemove", 110, 220, "keydown", "z")
        self.wait_for_pixel(484 + 66, 200, WOOD)
        self.run_tool("xdotool", "click", LEFT, "keyup", "z")
        self.click(484, 40)
        self.wait_for_pixel(110, 209, WATER)
        self.keep_screenshot("zoom")
        self.key("ctrl+z", "z")
        self.wait_for_pixels(BLACK, (110, 209), (484 + 66, 200))

    def copy_turn_paste_and_undo(self):
        self.key("ctrl+c")
        self.drag((48, 320), (175, 339))
        self.move(250, 250)
        self.key("ctrl+v", "r")
        self.wait_for(lambda: self.screenshot().pixel(250, 210) != BLACK, "the turned copy under the pointer")
        self.keep_screenshot("placing")
        self.click(250, 250)
        self.wait_for_pixels(WOOD, (249, 210), (249, 290))
        self.assertEqual(self.screenshot().pixel(210, 250), BLACK)
        self.key("ctrl+z")
        self.wait_for_pixel(249, 210, BLACK)

    def search_and_pour(self):
        self.key("e")
        self.type("metl")
        self.wait_for_colour(METAL, (200, 100, 60, 40))
        self.keep_screenshot("search")
        self.key("Return")
        self.drag((260, 110), (340, 130), "ctrl")
        self.wait_for_pixel(300, 120, METAL)

    def place_sign(self):
        self.key("e")
        self.type("sign")
        self.key("Return")
        self.click(300, 80)
        self.wait_for_colour(FORM_TITLE, DIALOGUE_AREA)
        self.type("Hello")
        self.key("Return")
        self.wait_for_colour(WHITE, (280, 60, 40, 16))

    def make_stamp(self):
        self.key("s")
        self.drag((240, 50), (360, 140))
        return self.wait_for(lambda: list(self.directory.glob("stamps/*.stm")), "the stamp's file")[0]

    def light_fire(self):
        self.wait_for(lambda: set(self.screenshot().area(106, 255, 4, 60)) == {WOOD}, "the whole trunk")
        self.pick(EXPLOSIVES, FIRE)
        self.key("8", "space")  # without the flames' glow
        self.run_tool("xdotool", "mousemove", 122, 300, "mousedown", LEFT, "mousemove", 116, 300)
        self.wait_for(lambda: self.screenshot().area(106, 255, 4, 60).count(WOOD) < 200, "the trunk to burn")
        self.run_tool("xdotool", "mouseup", LEFT)
        self.keep_screenshot("fire")

    def come_back(self, stamp):
        """A stamp is a save like any other. This one loads into the top left corner."""
        self.start_game("open", stamp)
        self.key("F1")
        self.wait_for_pixel(614, 2, WHITE)  # the sand effect is still on
        self.wait_for(lambda: self.screenshot().pixel(60, 72) & 0xFF00FF == 0x0000FF, "the heat display's cold blue")
        self.key("4")
        self.wait_for_pixel(60, 72, METAL)
        self.keep_screenshot("opened")
        self.quit()


class Installation(Game):
    def test_the_outcome_of_an_accepted_offer_is_reported(self):
        tools = self.directory / "tools"
        tools.mkdir()
        self.start(QUORVA_API_HOST=self.api_host, PATH=str(tools))
        self.wait_for_colour(QUESTION_TITLE, DIALOGUE_AREA)
        self.key("Return")
        self.wait_for_colour(ERROR_TITLE, DIALOGUE_AREA)

        for name in ["xdg-desktop-menu", "xdg-mime", "xdg-icon-resource"]:
            (tools / name).symlink_to(shutil.which("true"))
        self.key("Return", "ctrl+i")
        self.wait_for_colour(QUESTION_TITLE, DIALOGUE_AREA)
        self.key("Return")
        self.wait_for_colour(FORM_TITLE, DIALOGUE_AREA)


class CommandLine(Game):
    def test_a_bad_file_gives_an_error_box(self):
        self.skip_install_prompt()
        (self.directory / "bad.kgs").write_text("This is no save.")
        self.start_game("open", "bad.kgs")
        self.wait_for_colour(ERROR_TITLE, DIALOGUE_AREA)
        self.keep_screenshot("bad-file")
        self.key("Return")
        self.quit()

    def test_data_directory_and_scale(self):
        data = self.directory / "data"
        data.mkdir()
        self.skip_install_prompt(data)
        self.start_game("ddir", "data", "scale:2")
        self.key("space")
        self.wait_for_pixel(2 * PAUSE_BUTTON[0], 2 * PAUSE_BUTTON[1], WHITE)
        # Closing the window with a screen open must still end in good order.
        self.click(2 * 588, 2 * 415)
        self.wait_for_colour(FORM_TITLE, (300, 50, 400, 200))
        self.close_window()
        self.wait_for_exit(0)
        self.assertIn("Scale", json.loads((data / "quorva.pref").read_text()))
        self.assertFalse((self.directory / "quorva.pref").exists())


class WithoutDisplay(Game):
    def setUp(self):
        super().setUp()
        for name in ("DISPLAY", "SDL_VIDEODRIVER"):
            del self.environment[name]

    def check_refusal(self, message, **environment):
        """Unless a video driver is named, the game ends at once, before its first request to the server."""
        with socket.create_server(("127.0.0.1", 0)) as server:
            server.setblocking(False)
            self.launch(QUORVA_API_HOST=f"127.0.0.1:{server.getsockname()[1]}", **environment)
            self.wait_for_exit(1)
            self.assertEqual(self.output(), message + "\n")
            self.assertRaises(BlockingIOError, server.accept)

    def test_no_display(self):
        self.check_refusal("Quorva needs an X display: DISPLAY is not set.")

    def test_a_display_with_no_server(self):
        number = next(n for n in itertools.count(9000) if not Path(f"/tmp/.X11-unix/X{n}").exists())
        self.check_refusal(f"Quorva needs an X display: cannot open :{number}.", DISPLAY=f":{number}")

    def test_a_driver_that_is_named_needs_no_display(self):
        self.skip_install_prompt()
        (self.directory / "autorun.lua").write_text('io.write("playing\\n") io.flush()')
        self.launch(SDL_VIDEODRIVER="dummy", QUORVA_API_HOST="127.0.0.1:1")
        self.wait_for_line("playing")


if __name__ == "__main__":
    unittest.main()
