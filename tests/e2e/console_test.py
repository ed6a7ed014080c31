"""A scripter's session in the real program: a start-up script, and then the console."""

import json
import socket
import unittest

from harness import TIMEOUT, Scenario

WHITE, QUESTION_TITLE = 0xFFFFFF, 0xFFD820
MOSS, RUST = 0x10C830, 0xB04010
DIALOGUE_AREA = (180, 150, 270, 60)

AUTORUN = """
local link = assert(socket.connect("127.0.0.1", tonumber(os.getenv "REPORT_PORT")))
function report(text) link:send(tostring(text) .. "\\n") end

-- Grows to the right.
moss = elem.allocate("test", "moss")
elem.element(moss, {
    Name = "MOSS", MenuVisible = 1, MenuSection = elem.SC_POWDERS, Colour = 0x80A060,
    Update = function(i, x, y) if x < 500 then sim.partCreate(-1, x + 1, y, moss) end end,
    Graphics = function() return 0, ren.PMODE_FLAT, 255, bit.lshift(1, 4), bit.bxor(0xFF, 0x37), 48 end,
})

rust = elem.allocate("test", "rust")
elem.property(rust, "Colour", 0xB04010)
elem.property(rust, "Update", vm.loadProgram [[
    function spread(particle self, integer x, integer y)
        neighbour other of self do
            if other.type == [DEFAULT_QX_IRON] then other.type = self.type end
        end
    end
]])

local window = Window(200, 160, 200, 122)
local rows, name = Slider(10, 26, 180, 16, 20), Textbox(10, 46, 180, 16, "", "[name]")
local watered, bar = Checkbox(10, 66, 180, 16, "Water daily"), ProgressBar(10, 86, 180, 14)
local sow = Button(0, 106, 200, 16, "Sow")
rows:onValueChanged(function(_, value) bar:progress(5 * value) end)
name:onTextChanged(function() report(name:text()) end)
sow:action(function()
    sim.createBox(100, 300, 100, 299 + rows:value(), moss)
    ui.closeWindow(window)
    report(("%s %d %s"):format(name:text(), rows:value(), tostring(watered:checked())))
end)
for _, control in ipairs { Label(0, 5, 200, 16, link:receive()), rows, name, watered, bar, sow } do
    window:addComponent(control)
end
ui.showWindow(window)
"""


class Console(Scenario):
    def start_with_script(self):
        """The script reports to `self.reports`, through a socket."""
        (self.directory / "quorva.pref").write_text('{"InstallCheck": true}')
        (self.directory / "autorun.lua").write_text(AUTORUN)
        with socket.create_server(("127.0.0.1", 0)) as server:
            server.settimeout(TIMEOUT)
            self.start(QUORVA_API_HOST="127.0.0.1:1", REPORT_PORT=str(server.getsockname()[1]))
            link = self.enterContext(server.accept()[0])
        link.settimeout(TIMEOUT)
        link.sendall(b"Moss garden\n")
        self.reports = self.enterContext(link.makefile())

    def expect_report(self, text):
        self.assertEqual(self.reports.readline(), text + "\n", self.output())

    def enter(self, line):
        self.type(line)
        self.key("Return")

    def prompt_is_open(self):
        return QUESTION_TITLE in self.screenshot().area(*DIALOGUE_AREA)

    def test_a_script_builds_a_window_and_elements_and_the_console_drives_them(self):
        self.start_with_script()
        self.fill_in_the_window()
        self.plant_rust_from_the_console()
        self.stop_an_endless_loop()
        self.enter("!quit")
        self.wait_for_exit(0)
        history = json.loads((self.directory / "quorva.pref").read_text())["Console"]["History"]
        self.assertEqual(history[-3:], ["while true do end", "report(6 * 7)", "!quit"])

    def fill_in_the_window(self):
        self.wait_for_pixel(200, 160, WHITE)
        self.click(300, 194)
        self.click(215, 234)
        self.click(300, 214)
        self.type("ab")
        self.expect_report("a")
        self.expect_report("ab")
        self.keep_screenshot("script-window")
        self.click(300, 274)
        self.expect_report("ab 10 true")
        self.key("F1")
        self.wait_for_pixel(500, 309, MOSS)

    def plant_rust_from_the_console(self):
        self.key("grave")
        self.enter("for y = 330, 339 do")
        self.enter("sim.createBox(100, y, 160, y, elem.DEFAULT_QX_IRON) end")
        self.enter("!create iron 161,339")
        self.enter("sim.partCreate(-1, 99, 330, rust) > 0, sim.elementCount(moss)")
        self.enter("report(sim.elementCount(moss))")
        self.expect_report(str(401 * 10))
        self.key("Escape")
        self.wait_for_pixel(161, 339, RUST)
        self.keep_screenshot("script-elements")

    def stop_an_endless_loop(self):
        self.key("grave")
        self.enter("while true do end")
        self.wait_for(self.prompt_is_open, "the offer to stop the script")
        self.keep_screenshot("console-not-responding")
        self.key("Return")
        self.wait_for(lambda: not self.prompt_is_open(), "the prompt to close")
        self.enter("report(6 * 7)")
        self.expect_report("42")
        self.keep_screenshot("console")


if __name__ == "__main__":
    unittest.main()
