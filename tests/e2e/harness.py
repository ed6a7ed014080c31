"""Runs a program in a real window on an X server of its own, and plays its user.

A scenario is a test_* method of a class derived from Scenario, in a file that ends by calling unittest.main() and that
CMakeLists.txt registers. The environment variable QUORVA_PROGRAM names the program. Scenarios never sleep: they wait
for a condition, and a crash or a hang fails them when the time is up, with the program's output.
"""

import ctypes
import itertools
import os
import struct
import subprocess
import tempfile
import time
import unittest
import zlib
from pathlib import Path

import lettering

TIMEOUT = 60
SCREEN_SIZE = (629, 424)
DESKTOP_SIZE = (1280, 1024)
SANITIZED = bool(os.environ.get("QUORVA_SANITIZE"))
LEAK_OPTIONS = f"print_suppressions=0:suppressions='{Path(__file__).resolve().with_name('leaks.supp')}'"
LEFT, MIDDLE, RIGHT, WHEEL_UP, WHEEL_DOWN = 1, 2, 3, 4, 5


class Screenshot:
    """The whole desktop, from the XWD file in which Xvfb keeps it. Colours are 0xRRGGBB."""

    def __init__(self, xwd):
        header = struct.unpack_from(">25I", xwd)
        header_size, self._pitch, colour_count = header[0], header[12], header[19]
        self._pixels = xwd[header_size + 12 * colour_count:]

    def _row(self, x, y, width):
        start = y * self._pitch + 4 * x
        return [word & 0xFFFFFF for word in struct.unpack_from(f"<{width}I", self._pixels, start)]

    def pixel(self, x, y):
        return self._row(x, y, 1)[0]

    def area(self, x, y, width, height):
        """The pixels of a rectangle, row after row, in one list."""
        return [colour for row in range(y, y + height) for colour in self._row(x, row, width)]

    def find_text(self, text, area=None):
        """The middle of the first place that shows the text in the game's font, light on dark, or None."""
        x, y, width, height = area or (0, 0, *SCREEN_SIZE)
        starts = (row * self._pitch + 4 * x for row in range(y, y + height))
        reds = b"".join(self._pixels[start + 2:start + 4 * width:4] for start in starts)
        found = lettering.find(text, reds, width)
        return found and (x + found[0], y + found[1])

    def save_png(self, path, size=SCREEN_SIZE):
        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        rows = (b"\0" + b"".join(c.to_bytes(3, "big") for c in self._row(0, y, size[0])) for y in range(size[1]))
        Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">2I5B", *size, 8, 2, 0, 0, 0))
                               + chunk(b"IDAT", zlib.compress(b"".join(rows))) + chunk(b"IEND", b""))


class _ClientMessage(ctypes.Structure):
    """Xlib's XClientMessageEvent, padded to the size of an XEvent."""

    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 17)]


def _send_close_request(display_name, window):
    """Does what a window manager does when the user closes a window. xdotool can only destroy it."""
    client_message = 33
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    display = ctypes.c_void_p(xlib.XOpenDisplay(display_name.encode()))
    event = _ClientMessage(type=client_message, window=window, format=32,
                           message_type=xlib.XInternAtom(display, b"WM_PROTOCOLS", 0))
    event.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    xlib.XSendEvent(display, ctypes.c_ulong(window), 0, ctypes.c_long(0), ctypes.byref(event))
    xlib.XCloseDisplay(display)


class Scenario(unittest.TestCase):
    """The program runs in `self.directory`, with its window at the desktop's top left corner."""

    def setUp(self):
        scratch = tempfile.TemporaryDirectory(prefix="quorva-e2e-")
        self.addCleanup(scratch.cleanup)
        self._scratch = Path(scratch.name)
        self._log = self._scratch / "output.txt"
        self._log.touch()
        self.directory = self._scratch / "home"
        self.directory.mkdir()
        self.executable = os.environ["QUORVA_PROGRAM"]
        self.program = None
        self.environment = {name: value for name, value in os.environ.items() if not name.startswith("XDG_")}
        self.environment.update(DISPLAY=self._start_x_server(), HOME=str(self.directory), SDL_VIDEODRIVER="x11",
                                SDL_VIDEO_WINDOW_POS="0,0", LSAN_OPTIONS=LEAK_OPTIONS)
        # Run by root, the desktop's tools would install for the whole machine rather than into HOME.
        self.environment["XDG_UTILS_INSTALL_MODE"] = "user"

    def spawn(self, command, **options):
        """Starts a process that ends with the scenario at the latest."""
        process = subprocess.Popen([str(part) for part in command], **options)
        self.addCleanup(self._stop, process)
        return process

    @staticmethod
    def _stop(process):
        with process:
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()

    def _start_x_server(self):
        reader, writer = os.pipe()
        self.spawn(["Xvfb", "-displayfd", writer, "-screen", 0, "%dx%dx24" % DESKTOP_SIZE, "-fbdir", self._scratch,
                    "-nolisten", "tcp", "-noreset", "-nocursor"], pass_fds=[writer], stderr=subprocess.DEVNULL)
        os.close(writer)
        with os.fdopen(reader) as announcement:
            number = announcement.readline().strip()
        self.assertTrue(number, "Xvfb did not start")
        return ":" + number

    # The program.

    def launch(self, *arguments, **environment):
        """Starts the program without waiting for anything. `output` begins afresh."""
        with self._log.open("wb") as log:
            self.program = self.spawn([self.executable, *arguments], cwd=self.directory, stdout=log,
                                      stderr=log, env={**self.environment, **environment})

    def start(self, *arguments, **environment):
        """Starts the program, waits for its window and gives it the keyboard."""
        self.launch(*arguments, **environment)
        self.wait_for(self._find_window, "the window")
        self.move(1, 1)

    def output(self):
        """What the program has written so far to standard output and standard error."""
        return self._log.read_text(errors="replace")

    def wait_for(self, condition, what):
        """Returns the condition's first true value."""
        deadline = time.monotonic() + TIMEOUT
        while True:
            over = time.monotonic() > deadline or (self.program is not None and self.program.poll() is not None)
            if value := condition():
                return value
            if over:
                self.keep_screenshot(f"failed-{self._testMethodName}")
                status = self.program and self.program.returncode
                self.fail(f"gave up waiting for {what}; exit status {status}; output:\n{self.output()}")
            time.sleep(0.02)

    def wait_for_line(self, line):
        self.wait_for(lambda: line in self.output().splitlines(), f"the line {line!r}")

    def wait_for_exit(self, status):
        self.wait_for(lambda: self.program.poll() is not None, "the program to end")
        self.assertEqual(self.program.returncode, status, self.output())

    # The user. Coordinates are the desktop's.

    def run_tool(self, *command, check=True):
        """Runs a command on the scenario's display and returns its output as bytes."""
        return subprocess.run([str(part) for part in command], env=self.environment, timeout=TIMEOUT, check=check,
                              capture_output=True).stdout

    def move(self, x, y):
        self.run_tool("xdotool", "mousemove", x, y)

    def click(self, x, y, button=LEFT):
        self.run_tool("xdotool", "mousemove", x, y, "click", button)

    def key(self, *keys):
        """Keys by their X names, such as "a", "ctrl+c" or "Return"."""
        self.run_tool("xdotool", "key", *keys)

    def type(self, text):
        """A tab and a line break stand for the keys Tab and Return."""
        self.run_tool("xdotool", "type", "--", text.replace("\n", "\r"))

    def _find_window(self):
        return self.run_tool("xdotool", "search", "--onlyvisible", "--name", "^Quorva$", check=False).split()

    def close_window(self):
        _send_close_request(self.environment["DISPLAY"], int(self.wait_for(self._find_window, "the window")[0]))

    def read_clipboard(self, target="STRING"):
        return self.run_tool("xclip", "-selection", "clipboard", "-o", "-t", target, check=False)

    def take_clipboard(self, text):
        """Copies a text in another program."""
        source = self._scratch / "clipboard.txt"
        source.write_text(text)
        self.spawn(["xclip", "-quiet", "-selection", "clipboard", source], env=self.environment,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.wait_for(lambda: self.read_clipboard() == text.encode(), "the other program to own the clipboard")

    # The screen.

    def screenshot(self):
        return Screenshot((self._scratch / "Xvfb_screen0").read_bytes())

    def wait_for_pixel(self, x, y, colour):
        self.wait_for(lambda: self.screenshot().pixel(x, y) == colour, f"the colour {colour:06X} at ({x}, {y})")

    def wait_for_text(self, text, area=None):
        """Returns where it stands. A window's text can still be read while another window dims it."""
        return self.wait_for(lambda: self.screenshot().find_text(text, area), f"the text {text!r}")

    def wait_until_gone(self, text, area=None):
        self.wait_for(lambda: not self.screenshot().find_text(text, area), f"the text {text!r} to go")

    def hover_for_text(self, x, y, text, area=None):
        """Points at (x, y) until the text shows. A move made while a window was still opening goes unseen, so the
        pointer is nudged by a pixel between looks."""
        nudges = itertools.cycle((0, 1))
        return self.wait_for(lambda: self.move(x + next(nudges), y) or self.screenshot().find_text(text, area),
                             f"the text {text!r}")

    def click_text(self, text, area=None, button=LEFT):
        self.click(*self.wait_for_text(text, area), button)

    def keep_screenshot(self, name, size=SCREEN_SIZE):
        """Writes <name>.png into the directory that QUORVA_SCREENSHOTS names, if it is set."""
        if directory := os.environ.get("QUORVA_SCREENSHOTS"):
            self.screenshot().save_png(Path(directory) / f"{name}.png", size)
