"""The game together with the stand-in server. What a user did is checked in the server's database."""

import json
import unittest
from pathlib import Path

from game import (BAR_AREA, LIKE_BUTTON, LOGIN_BUTTON, OPEN_BUTTON, PLANK, PROFILE_BUTTON, RELOAD_BUTTON,
                  SAVE_AS_BUTTON, SAVE_BUTTON, SECOND_PLANK, TAGS_BUTTON, WOOD, Game)
from harness import MIDDLE, RIGHT

ANN, BOB = 1, 2  # their ids
VOTE_CAST = 0x006C0A
LIKE_AREA = (188, 408, 15, 15)
FAVOURITES_BUTTON = (474, 18)
FIRST_TILE = (2, 29, 123, 92)
PREVIEW_BUTTONS = (56, 364, 306, 19)
COMMENT_LIST = (363, 42, 208, 300)
FIELD_AREA = (0, 32, 612, 352)  # below the status lines, whose frame rate changes by itself
SAMPLES = Path(__file__).resolve().parents[2] / "assets" / "samples" / "samples.json"


class Online(Game):
    def setUp(self):
        super().setUp()
        self.start_server()

    def database(self):
        return json.loads((self.server_data / "database.json").read_text())

    def saves(self):
        return [save for _, save in self.database()["saves"]]

    def wait_for_save(self, **members):
        self.wait_for(lambda: any(members.items() <= save.items() for save in self.saves()), f"a save with {members}")

    def try_to_log_in(self, name, password):
        self.click(*LOGIN_BUTTON)
        self.wait_for_text("Server login")
        self.key("ctrl+a")
        self.type(f"{name}\t{password}\n")

    def log_in(self, name):
        self.try_to_log_in(name, "secret")
        self.wait_for_text(name, BAR_AREA)

    def fill_in_upload_form(self):
        self.click(*SAVE_AS_BUTTON)
        self.fill_in("[save name]", "Plank")
        self.fill_in("[save description]", "It does not fall.")
        self.click_text("Publish")

    def confirm_upload(self):
        self.key("Return")
        self.look_at("uploaded", "Saved Successfully!")
        self.answer("Saved Successfully!", "Escape")


class Sharing(Online):
    def test_two_users_share_a_save(self):
        (self.server_data / "motd.txt").write_text("Welcome to the server")
        self.start_with_plank()
        self.log_in("ann")
        self.upload()
        self.add_tag()
        self.edit_profile()
        self.clear_field()

        self.log_in("bob")
        self.search()
        self.read_profile()
        self.comment_and_favourite()
        self.open_and_vote()
        self.quit()

        self.start_playing()
        self.reopen_favourite()
        self.log_in("ann")
        self.delete()
        self.quit()

    def upload(self):
        self.fill_in_upload_form()
        self.wait_for(lambda: self.screenshot().pixel(322 + PLANK[0] // 3, 137 + PLANK[1] // 3), "the small picture")
        self.look_at("upload", "It does not fall.")
        self.confirm_upload()
        self.wait_for_save(name="Plank", description="It does not fall.", owner=ANN, published=True)

    def add_tag(self):
        self.click(*TAGS_BUTTON)
        self.fill_in("[new tag]", "timber\n")
        self.wait_for_save(tags=["timber"])
        self.look_at("tags", "timber")
        self.answer("Manage tags:", "Escape")
        self.wait_for_text("timber", BAR_AREA)

    def edit_profile(self):
        self.click(*PROFILE_BUTTON)
        for caption, text in ("Location", "Woodland"), ("Biography", "I saw planks."):
            x, y = self.wait_for_text(caption)
            self.click(x, y + 20)
            self.type(text)
        self.look_at("own-profile", "I saw planks.")
        self.click_text("Save", (314, 347, 118, 15))
        self.wait_until_gone("Edit Avatar")
        self.assertEqual(self.database()["accounts"][0]["biography"], "I saw planks.")

    def search(self):
        self.click(*OPEN_BUTTON)
        self.look_at("front-page", "Welcome to the server", "timber", "Plank")
        self.fill_in("[search]", "ice\n")
        self.look_at("nothing-found", "No saves found")
        self.key("ctrl+a")
        self.type("plan")  # long enough to search without Return
        self.click_text("Plank", FIRST_TILE)

    def read_profile(self):
        self.wait_for_text("It does not fall.")
        self.click(77, 254)  # the author's avatar
        self.look_at("profile", "Woodland", "I saw planks.")
        self.click_text("Close")
        self.wait_until_gone("Woodland")

    def comment_and_favourite(self):
        self.fill_in("Add Comment", "Why not?")
        self.click_text("Submit")
        self.wait_for_text("Why not?", COMMENT_LIST)
        self.click_text("Fav", PREVIEW_BUTTONS)
        self.look_at("preview", "Unfav")
        self.wait_for_save(comments=[{"author": BOB, "text": "Why not?"}], favouredBy=[BOB])

    def open_and_vote(self):
        self.click_text("Open", PREVIEW_BUTTONS)
        self.wait_for_pixel(*PLANK, WOOD)
        self.click(*LIKE_BUTTON)
        self.wait_for_colour(VOTE_CAST, LIKE_AREA)
        self.assertIn(BOB, self.saves()[0]["votersUp"])

    def reopen_favourite(self):
        """The session outlasts the program, and the server remembers what the user thinks of the save."""
        self.wait_for_text("bob", BAR_AREA)
        self.click(*OPEN_BUTTON)
        self.wait_for_text("Plank")
        self.click(*FAVOURITES_BUTTON)
        self.click_text("Plank", FIRST_TILE)
        self.answer("Unfav")
        self.wait_for_pixel(*PLANK, WOOD)
        self.wait_for_colour(VOTE_CAST, LIKE_AREA)

    def delete(self):
        self.click(*OPEN_BUTTON)
        self.wait_for_text("No saves found")  # among her favourites
        self.click(*FAVOURITES_BUTTON)
        self.wait_for_text("Plank")
        self.click_text("My Own")
        self.click_text("Plank", FIRST_TILE, MIDDLE)
        self.look_at("selection", "Clear selection")
        self.click_text("Delete")
        self.answer("Are you sure you want to delete 1 save?")
        self.answer("No saves found", "Escape")
        self.assertEqual(self.saves(), [])


class Outage(Online):
    def test_every_screen_can_be_left_and_nothing_is_lost(self):
        refused = "Internal Client Error"
        self.start_with_plank()
        self.log_in("ann")
        self.fill_in_upload_form()
        self.confirm_upload()
        self.draw_plank(SECOND_PLANK)
        self.server.terminate()
        self.server.wait()

        self.click(*SAVE_BUTTON)
        self.answer(refused)

        self.click(*SAVE_AS_BUTTON)
        self.wait_for_text("Save to server:")
        self.key("Return")
        self.answer("Upload failed with error:")

        self.click(*TAGS_BUTTON)
        self.fill_in("[new tag]", "timber\n")
        self.answer("Could not add tag")
        self.answer("Manage tags:", "Escape")

        self.click(*OPEN_BUTTON)
        self.look_at("search-without-server", refused)
        self.answer(refused, "Escape")

        self.click(*RELOAD_BUTTON, RIGHT)
        self.click_text("Open", PREVIEW_BUTTONS)
        self.look_at("preview-without-server", "Loading save...")
        self.answer("Loading save...", "Escape")

        self.click(*PROFILE_BUTTON)
        self.click_text("Close")
        self.wait_until_gone("Close")

        self.try_to_log_in("bob", "secret")
        self.look_at("login-without-server", refused)
        self.answer("Server login", "Escape")

        self.wait_for_pixels(WOOD, PLANK, SECOND_PLANK)
        self.wait_for_text("Plank", BAR_AREA)
        self.quit()
        self.assertEqual(self.preferences()["User"]["Username"], "ann")


class Samples(Game):
    def test_a_new_server_offers_the_samples_and_they_play(self):
        names = [save["Name"] for save in json.loads(SAMPLES.read_text())["Saves"] if save["Published"]]
        self.start_server(empty=False)
        self.start_playing()
        self.click(*OPEN_BUTTON)
        self.look_at("samples", *names)

        self.click_text(names[0])
        self.click_text("Open", PREVIEW_BUTTONS)
        self.wait_for_text(names[0], BAR_AREA)
        field = self.screenshot().area(*FIELD_AREA)
        self.wait_for(lambda: self.screenshot().area(*FIELD_AREA) != field, "the field to change")


if __name__ == "__main__":
    unittest.main()
