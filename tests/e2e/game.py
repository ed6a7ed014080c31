"""What the scenarios that play the game share: where things are on its screen, and what a player does with them."""

import json
import os
import subprocess

from harness import LEFT, Scenario

BLACK, WHITE = 0x000000, 0xFFFFFF
WOOD, METAL, WATER, FIRE, WALL = 0xC0A040, 0x404060, 0x2030D0, 0xFF1000, 0x808080
QUESTION_TITLE, ERROR_TITLE, FORM_TITLE = 0xFFD820, 0xFF4020, 0x8C8CFF
WALLS, EXPLOSIVES, LIQUIDS, SOLIDS = 0, 5, 7, 9
DIALOGUE_AREA = (200, 150, 230, 60)
PAUSE_BUTTON = (614, 409)
BAR_Y = 416
OPEN_BUTTON, RELOAD_BUTTON, SAVE_BUTTON, SAVE_AS_BUTTON = (9, BAR_Y), (27, BAR_Y), (45, BAR_Y), (120, BAR_Y)
LIKE_BUTTON, TAGS_BUTTON, CLEAR_BUTTON = (195, BAR_Y), (400, BAR_Y), (478, BAR_Y)
LOGIN_BUTTON, PROFILE_BUTTON = (496, BAR_Y), (550, BAR_Y)
OPTIONS_BUTTON, RENDER_BUTTON = (588, BAR_Y), (604, BAR_Y)
BAR_AREA = (0, 408, 629, 16)
PLANK, SECOND_PLANK = (70, 350), (70, 320)
NO_SERVER = "127.0.0.1:1"


class Game(Scenario):
    api_host = NO_SERVER

    def start_game(self, *arguments):
        self.start(*arguments, QUORVA_API_HOST=self.api_host)

    def skip_install_prompt(self, directory=None):
        ((directory or self.directory) / "quorva.pref").write_text('{"InstallCheck": true}')

    def wait_for_colour(self, colour, area):
        self.wait_for(lambda: colour in self.screenshot().area(*area), f"the colour {colour:06X} in {area}")

    def wait_for_pixels(self, colour, *points):
        for point in points:
            self.wait_for_pixel(*point, colour)

    def open_menu(self, menu):
        y = 152 + 16 * menu
        self.move(620, y + 7)
        self.wait_for_pixel(614, y + 1, WHITE)

    def pick(self, menu, colour):
        """Clicks the rightmost tool of that colour, and waits for the red frame around it."""
        self.open_menu(menu)
        row = self.screenshot().area(0, 387, 612, 1)
        x = next(x for x in range(573, 0, -31) if row[x + 2] == colour)
        # A long strip slides as the pointer comes near.
        self.move(x + 15, 394)
        self.wait_for(lambda: 0xFF0000 in self.screenshot().area(x, 385, 30, 1), "the pointer to reach the strip")
        row = self.screenshot().area(0, 387, 612, 1)
        self.click(max(x for x in range(612) if row[x] == colour) - 12, 394)

    def drag(self, start, end, *held, button=LEFT):
        self.run_tool("xdotool", "mousemove", *start, *(word for key in held for word in ("keydown", key)),
                      "mousedown", button, "mousemove", *end, "mouseup", button,
                      *(word for key in held for word in ("keyup", key)))

    def quit(self):
        self.key("Escape")
        self.wait_for_colour(QUESTION_TITLE, DIALOGUE_AREA)
        self.key("Return")
        self.wait_for_exit(0)

    def preferences(self):
        return json.loads((self.directory / "quorva.pref").read_text())

    def start_server(self, empty=True):
        """The game talks to it from its next start. A server that is not to be empty starts with the samples."""
        self.server_data = self.directory / "server-data"
        self.server = self.spawn([os.environ["QUORVA_SERVER"], "--port", 0, "--data", self.server_data,
                                  *(["--empty"] if empty else [])], stdout=subprocess.PIPE, text=True)
        self.api_host = self.server.stdout.readline().split()[-1]

    def start_playing(self):
        """Starts the game without the offer to install it, and waits until its buttons respond."""
        if not (self.directory / "quorva.pref").exists():
            self.skip_install_prompt()
        self.start_game()
        self.wait_for_text("[no tags set]", BAR_AREA)

    def start_with_plank(self):
        self.start_playing()
        self.pick(SOLIDS, WOOD)
        self.draw_plank(PLANK)

    def draw_plank(self, through):
        y = through[1]
        self.drag((40, y), (140, y))
        self.wait_for_pixels(WOOD, through, (130, y))

    def clear_field(self):
        self.click(*CLEAR_BUTTON)
        self.wait_for_pixel(*PLANK, BLACK)

    def ctrl_click(self, x, y):
        self.run_tool("xdotool", "mousemove", x, y, "keydown", "ctrl", "click", LEFT, "keyup", "ctrl")

    def fill_in(self, placeholder, text):
        self.click_text(placeholder)
        self.type(text)

    def answer(self, text, key="Return"):
        """Waits for the window that shows the text, and closes it with the key."""
        self.wait_for_text(text)
        self.key(key)
        self.wait_until_gone(text)

    def look_at(self, name, *texts):
        for text in texts:
            self.wait_for_text(text)
        self.keep_screenshot(name)
