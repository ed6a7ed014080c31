"""The screens that need no server: saves on this computer, stamps, options and render modes."""

import unittest

from game import (BAR_AREA, BLACK, OPEN_BUTTON, OPTIONS_BUTTON, PLANK, RENDER_BUTTON, SAVE_AS_BUTTON, SAVE_BUTTON,
                  SECOND_PLANK, WHITE, WOOD, Game)
from harness import DESKTOP_SIZE, MIDDLE, RIGHT, SCREEN_SIZE

FILE_LIST = (93, 107, 442, 247)
TICK = 7  # from the corner of a check box to its mark, both ways


def is_ticked(screen, box):
    """The pointer lights up an empty box, but less."""
    return screen.pixel(box[0] + TICK, box[1] + TICK) > 0xF00000


class Files(Game):
    def saves(self):
        return sorted(path.name for path in self.directory.glob("Saves/*"))

    def save_as(self, name):
        self.ctrl_click(*SAVE_AS_BUTTON)
        self.wait_for_text("Save to computer:")
        self.key("ctrl+a")
        self.type(name)
        self.look_at("save-to-computer", name)
        self.answer("Save to computer:")
        self.wait_for_text(name, BAR_AREA)

    def choose_from_menu(self, name, item):
        self.click_text(name, FILE_LIST, RIGHT)
        self.look_at("file-menu", item)
        self.click_text(item)

    def rename(self, old, new):
        self.choose_from_menu(old, "Rename")
        self.look_at("rename", "Change save name")
        self.key("ctrl+a")
        self.type(new + "\n")

    def test_save_browse_rename_delete_and_open(self):
        self.start_with_plank()
        self.save_as("first")
        self.save_as("second")
        second = self.directory / "Saves/second.kgs"
        before = second.read_bytes()
        self.draw_plank(SECOND_PLANK)
        self.ctrl_click(*SAVE_BUTTON)
        self.wait_for(lambda: second.read_bytes() != before, "the save to be rewritten in place")
        self.clear_field()

        self.ctrl_click(*OPEN_BUTTON)
        self.rename("second", "first")
        self.answer("Could not rename file")
        self.rename("second", "planks")
        self.wait_for(lambda: self.saves() == ["first.kgs", "planks.kgs"], "the new name")
        self.wait_until_gone("Change save name")
        self.wait_for_text("planks", FILE_LIST)
        self.choose_from_menu("first", "Delete")
        self.answer("Delete Save")
        self.wait_until_gone("first", FILE_LIST)
        self.assertEqual(self.saves(), ["planks.kgs"])

        self.click_text("planks", FILE_LIST)
        self.wait_for_pixels(WOOD, PLANK, SECOND_PLANK)
        self.quit()


class Stamps(Game):
    def stamps(self):
        return {path.stem for path in self.directory.glob("stamps/*.stm")}

    def make_stamp(self, start, end):
        before = self.stamps()
        self.key("s")
        self.drag(start, end)
        return self.wait_for(lambda: self.stamps() - before, "the stamp's file").pop()

    def test_browse_delete_and_place(self):
        self.start_with_plank()
        whole = self.make_stamp((30, 330), (150, 370))
        half = self.make_stamp((30, 330), (80, 370))
        self.clear_field()

        self.key("k")
        self.click_text(half, button=MIDDLE)
        self.look_at("stamps", whole, "Delete")
        self.click_text("Delete")
        self.answer("Are you sure you want to delete 1 stamp?")
        self.wait_until_gone(half)
        self.wait_until_gone("Removing stamps")
        self.assertEqual(self.stamps(), {whole})

        self.click_text(whole)
        self.wait_until_gone("Rescan")
        self.click(300, 200)
        self.wait_for_colour(WOOD, (255, 190, 1, 20))
        self.wait_for_colour(WOOD, (340, 190, 1, 20))
        self.quit()


class Options(Game):
    LEFT, TOP = 164, 57  # of the window
    # The rows, by their y in it.
    HEAT, AMBIENT_HEAT, GRAVITY, WATER, FAST_QUIT, AVATARS = 23, 53, 83, 113, 250, 270
    LARGE_SCREEN, FULL_SCREEN = 210, 230
    MODES = {146: "No Update", 166: "Radial", 186: "Solid"}

    def box(self, row):
        return self.LEFT + 8, self.TOP + row

    def is_on(self, row):
        return is_ticked(self.screenshot(), self.box(row))

    def click_box(self, row, scale=1, origin=(0, 0)):
        self.click(*(start + scale * (corner + TICK) for start, corner in zip(origin, self.box(row))))

    def choose(self, row, mode):
        x, y = self.LEFT + 212, self.TOP + row
        self.click(x + 40, y + 8)
        self.click_text(mode, (x, y + 14, 80, 70))
        self.wait_for_text(mode, (x, y, 80, 16))

    def wait_for_title(self, origin=(0, 0)):
        self.wait_for_text("Simulation Options", (origin[0] + self.LEFT, origin[1] + self.TOP, 120, 20))

    def test_every_option(self):
        flipped = {self.HEAT: False, self.AMBIENT_HEAT: True, self.GRAVITY: True, self.WATER: True,
                   self.FAST_QUIT: False, self.AVATARS: False}
        self.start_playing()
        self.click(*OPTIONS_BUTTON)
        self.wait_for_title()
        for row in flipped:
            self.click_box(row)
        for row, mode in self.MODES.items():
            self.choose(row, mode)
        self.answer("Simulation Options")

        self.click(*OPTIONS_BUTTON)
        self.look_at("options", *self.MODES.values())
        self.assertEqual({row: self.is_on(row) for row in flipped}, flipped)
        self.change_window_and_back()
        self.click_text("OK")
        self.wait_until_gone("Simulation Options")
        self.quit()

        preferences = self.preferences()
        self.assertEqual([preferences[name] for name in ("FastQuit", "ShowAvatars", "Fullscreen")], [False] * 3)
        for name in "EdgeMode", "NewtonianGravity", "AmbientHeat":
            self.assertEqual(int(preferences["Simulation"][name], 16), 1, name)

    def change_window_and_back(self):
        self.click_box(self.LARGE_SCREEN)
        self.wait_for_pixel(2 * self.LEFT, 2 * 300, WHITE)  # the window's frame
        self.click_box(self.LARGE_SCREEN, scale=2)
        self.wait_for_title()

        centred = [(desktop - screen) // 2 for desktop, screen in zip(DESKTOP_SIZE, SCREEN_SIZE)]
        self.click_box(self.FULL_SCREEN)
        self.wait_for_title(centred)
        self.click_box(self.FULL_SCREEN, origin=centred)
        self.wait_for_title()


class RenderModes(Game):
    BOXES = {"Effects": (1, 388), "Fire": (1, 406), "Glow": (33, 388), "Blur": (33, 406), "Blob": (65, 388),
             "Point": (65, 406), "Alt. Air": (103, 388), "Pressure": (103, 406), "Velocity": (135, 388),
             "Air-heat": (135, 406), "Effect": (173, 388), "Warp": (173, 406), "Persistent": (205, 388),
             "Heat": (243, 388), "Life": (243, 406), "Basic": (275, 388), "H-Gradient": (275, 406)}
    PRESETS = {(575, 390): {"Effects", "Point", "Velocity"},
               (575, 408): {"Effects", "Point", "Pressure"},
               (536, 390): {"Effects", "Point", "Persistent"},
               (536, 408): {"Effects", "Fire", "Point"},
               (497, 390): {"Effects", "Fire", "Blob"},
               (497, 408): {"Point", "Air-heat", "Heat"},
               (458, 390): {"Effects", "Fire", "Glow", "Blur", "Point", "Warp"},
               (419, 390): {"Point", "H-Gradient"},
               (419, 408): {"Effects", "Point", "Alt. Air"},
               (380, 390): {"Point", "Life"},
               (458, 408): {"Point"}}

    def ticked(self):
        screen = self.screenshot()
        return {name for name, box in self.BOXES.items() if is_ticked(screen, box)}

    def press(self, corner, outcome):
        self.click(corner[0] + TICK, corner[1] + TICK)
        self.wait_for(lambda: self.ticked() == outcome, f"ticks at {outcome} only")

    def test_every_render_mode(self):
        self.start_with_plank()
        self.click(*RENDER_BUTTON)
        self.hover_for_text(590, 395, "Velocity display mode preset")
        self.keep_screenshot("render-options")
        for button, modes in self.PRESETS.items():
            self.press(button, modes)
        for name in sorted(self.BOXES.keys() - {"Point"}):
            self.press(self.BOXES[name], {"Point", name})
            self.press(self.BOXES[name], {"Point"})

        self.press(self.BOXES["Point"], set())
        self.wait_for_pixel(*PLANK, BLACK)
        self.press(self.BOXES["Point"], {"Point"})
        self.wait_for_pixel(*PLANK, WOOD)
        self.press(self.BOXES["Life"], {"Point", "Life"})
        self.click(300, 100)
        self.wait_for_text("[sign in]", BAR_AREA)
        self.quit()

        self.start_playing()
        self.click(*RENDER_BUTTON)
        self.wait_for(lambda: self.ticked() == {"Point", "Life"}, "the modes of the last session")


if __name__ == "__main__":
    unittest.main()
