"""The platform layer in a real window. PlatformProbe.cpp tells what its keys do."""

import unittest

from harness import DESKTOP_SIZE, RIGHT, SANITIZED, SCREEN_SIZE, WHEEL_DOWN, WHEEL_UP, Scenario

MARK = 0xFF8000  # the probe's pixel at (10, 20)
FAULT_BLUE = 0x0D5D8A  # (17, 114, 169) at alpha 210 over black


class Probe(Scenario):
    def start_probe(self, scale=1):
        self.start(scale)
        self.wait_for_pixel(10 * scale, 20 * scale, MARK)


class Window(Probe):
    def check_input(self, scale):
        x, y = 51 * scale - 1, 26 * scale - 1
        for button in (RIGHT, WHEEL_UP, WHEEL_DOWN):
            self.click(x, y, button)
        self.key("shift+a", "ctrl+alt+Left", "Return")
        self.wait_for_line("release 13")
        lines = self.output().splitlines()
        self.assertEqual([line for line in lines if line.startswith(("down", "up", "wheel"))],
                         ["down 50 25 3", "up 50 25 3", "wheel 50 25 1", "wheel 50 25 -1"])
        for line in ("move 50 25", "press 97 65 shift", "press 276 0 ctrl alt", "press 13 13"):
            self.assertIn(line, lines)
        self.close_window()
        self.wait_for_exit(0)

    def test_input_at_scale_1(self):
        self.start_probe(1)
        self.check_input(1)

    def test_input_at_scale_2(self):
        self.start_probe(2)
        self.assertEqual(self.screenshot().area(19, 40, 4, 3), [0, MARK, MARK, 0] * 2 + [0] * 4)
        self.check_input(2)

    def test_scale_changes_while_running(self):
        self.start_probe(1)
        self.key("2")
        self.wait_for_pixel(21, 41, MARK)
        self.check_input(2)

    def test_full_screen_centres_the_frame(self):
        self.start_probe()
        self.key("f")
        left, top = ((desktop - screen) // 2 for desktop, screen in zip(DESKTOP_SIZE, SCREEN_SIZE))
        self.wait_for_pixel(left + 10, top + 20, MARK)
        self.click(left + 50, top + 25)
        self.wait_for_line("up 50 25 1")

    def test_closing_without_fast_quit_closes_the_dialogue_first(self):
        self.start_probe()
        self.key("b")
        self.wait_for_pixel((SCREEN_SIZE[0] - 250) // 2, SCREEN_SIZE[1] // 2, 0xC8C8C8)
        self.close_window()
        self.wait_for_line("answer 0")
        self.close_window()
        self.wait_for_exit(0)

    def test_runs_on_when_video_fails(self):
        self.launch(SDL_VIDEODRIVER="none")
        self.wait_for_line("ready")
        self.assertIn("Initializing SDL: ", self.output())

    def test_clipboard(self):
        self.start_probe()
        self.key("c", "v")
        self.wait_for_line("pasted 'abc'")
        self.assertEqual(self.read_clipboard(), b"abc\0")
        self.assertEqual(self.read_clipboard("TARGETS").split(), [b"TARGETS", b"STRING"])
        self.assertEqual(self.read_clipboard("image/png"), b"")

        self.take_clipboard("theirs")
        self.key("v")
        self.wait_for_line("pasted ''")
        self.wait_for_line("Not implemented: get text from clipboard")


@unittest.skipIf(SANITIZED, "the sanitizer handles the signals")
class Faults(Probe):
    def check_fault(self, key, message, scale=1):
        self.start_probe(scale)
        self.key(key)
        self.wait_for_pixel(SCREEN_SIZE[0] * scale - 1, SCREEN_SIZE[1] * scale - 1, FAULT_BLUE)
        self.assertIn(0xFFFFFF, self.screenshot().area(0, 112 * scale, SCREEN_SIZE[0] * scale, 10 * scale))
        self.keep_screenshot(f"fault-{key}")
        self.wait_for_line(message)
        self.close_window()
        self.wait_for_exit(255)

    def test_fault_screen_for_a_bad_write(self):
        self.check_fault("n", "Memory read/write error")

    def test_fault_screen_for_a_stack_overflow(self):
        self.check_fault("o", "Memory read/write error", scale=2)

    def test_fault_screen_for_a_worker(self):
        self.check_fault("w", "Memory read/write error")

    def test_fault_screen_for_a_stack_overflow_on_a_worker(self):
        self.check_fault("t", "Memory read/write error")

    def test_fault_screen_for_a_worker_that_the_main_thread_waits_for(self):
        self.check_fault("j", "Unexpected program abort")

    def test_fault_before_the_window_is_printed(self):
        self.launch("early")
        self.wait_for_exit(255)
        self.assertEqual(self.output(), "Floating point exception\n")


if __name__ == "__main__":
    unittest.main()
