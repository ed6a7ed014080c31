"""Lua scripts in the real program, with its nested main loop and the real processor clock."""

import unittest

from harness import Scenario

WHITE = 0xFFFFFF


class Scripts(Scenario):
    def start_script(self, source):
        (self.directory / "quorva.pref").write_text('{"InstallCheck": true}')
        (self.directory / "autorun.lua").write_text(source)
        self.start(QUORVA_API_HOST="127.0.0.1:1")

    def test_a_script_element_spreads_and_draws_itself(self):
        self.start_script("""
            local vine = elem.allocate("test", "vine")
            elem.element(vine, {
                Update = function(i, x, y) if x < 500 then sim.partCreate(-1, x + 1, y, vine) end end,
                Graphics = function() return 0, ren.PMODE_FLAT, 255, bit.lshift(1, 4), 200, 48 end,
            })
            sim.partCreate(-1, 100, 350, vine)
        """)
        self.key("F1")
        self.wait_for_pixel(500, 350, 0x10C830)
        self.close_window()
        self.wait_for_exit(0)

    def test_an_endless_loop_is_stopped_from_the_prompt(self):
        self.start_script("""
            kso.register_step(function() gfx.fillRect(590, 350, 10, 10) end)
            kso.register_keypress(function() while true do end end)
        """)
        self.wait_for_pixel(595, 355, WHITE)
        self.key("a")
        self.wait_for(lambda: self.screenshot().pixel(595, 355) != WHITE, "the prompt to darken the screen")
        self.keep_screenshot("script-not-responding")
        self.key("Return")
        self.wait_for_pixel(595, 355, WHITE)
        self.close_window()
        self.wait_for_exit(0)


if __name__ == "__main__":
    unittest.main()
