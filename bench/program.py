"""Measures the whole program in a real window, and prints a table. QUORVA_PROGRAM names the program."""

import os
import statistics
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests" / "e2e"))
from harness import SCREEN_SIZE, Scenario

FEW, FULL = 10_000, 227_104
BUTTON_ROW = (0, 409, SCREEN_SIZE[0], 1)
SECONDS = 3
WARM_UP_FRAMES, FRAMES = 30, 200

# Fills the field with water from the bottom up, and prints the processor time used so far in every frame.
POOL = """
    sim.edgeMode(1)
    for n = 0, %d - 1 do sim.partCreate(-1, 4 + n %% 604, 379 - math.floor(n / 604), elem.DEFAULT_QX_WATR) end
    kso.register_step(function() io.write(os.clock(), "\\n") io.flush() end)
"""


class Program(Scenario):
    """One run of the program, with a start-up script if one is given."""

    def __init__(self, script=None):
        super().__init__()
        self._script = script

    def __enter__(self):
        self.setUp()
        (self.directory / "quorva.pref").write_text('{"InstallCheck": true}')
        if self._script:
            (self.directory / "autorun.lua").write_text(self._script)

        start = time.monotonic()
        self.launch(QUORVA_API_HOST="127.0.0.1:1")
        self.wait_for(lambda: any(self.screenshot().area(*BUTTON_ROW)), "the first frame")
        self.start_up_seconds = time.monotonic() - start
        return self

    def __exit__(self, *_):
        self.doCleanups()

    def thread_loads(self):
        """The percentage of a core that each thread uses, the main thread first."""
        threads = sorted(Path(f"/proc/{self.program.pid}/task").iterdir(), key=lambda t: t.name != str(self.program.pid))

        def seconds(thread):
            user, system = (thread / "stat").read_text().rpartition(")")[2].split()[11:13]
            return (int(user) + int(system)) / os.sysconf("SC_CLK_TCK")

        before = [seconds(thread) for thread in threads]
        time.sleep(SECONDS)
        return [100 * (seconds(thread) - used) / SECONDS for thread, used in zip(threads, before)]

    def peak_megabytes(self):
        status = Path(f"/proc/{self.program.pid}/status").read_text()
        return int(status.partition("VmHWM:")[2].split()[0]) * 1024 / 1e6

    def frame_costs(self):
        """The processor time of each frame of POOL, in seconds."""
        clocks = [float(line) for line in self.output().split("\n")[WARM_UP_FRAMES:-1]]
        return [after - before for before, after in zip(clocks, clocks[1:])]

    def wait_for_frames(self, count):
        target = len(self.frame_costs()) + count
        self.wait_for(lambda: len(self.frame_costs()) >= target, f"{count} frames")


def first_frame():
    """Up to 30 ms too high, for the screen is only looked at now and then."""
    times = []
    for _ in range(5):
        with Program() as program:
            times.append(program.start_up_seconds)
    return 1000 * statistics.median(times)


def memory():
    with Program(POOL % FULL) as program:
        for _ in range(2):  # each click takes an undo snapshot, which replaces the one before
            program.click(300, 200)
            program.wait_for_frames(10)
        return program.peak_megabytes()


def idle_load():
    with Program() as program:
        return sum(program.thread_loads())


def waiting_load():
    with Program("kso.newtonian_gravity(1) kso.set_pause(1)") as program:
        time.sleep(1)  # for the look at the server and the gravity worker's preparations
        return max(program.thread_loads()[1:])


def cost_per_particle():
    def frame_cost(particles):
        with Program(POOL % particles) as program:
            program.wait_for_frames(FRAMES)
            return statistics.median(program.frame_costs())

    empty = frame_cost(0)
    few, full = ((frame_cost(count) - empty) / count for count in (FEW, FULL))
    return full / few


ROWS = [
    ("start to first frame", first_frame, "ms", 200),
    ("peak memory, full field and undo snapshot", memory, "MB", 120),
    ("empty field at 60 frames a second", idle_load, "% of a core", 10),
    ("busiest waiting thread", waiting_load, "% of a core", 1),
    (f"cost per particle, {FULL:,} against {FEW:,} WATR", cost_per_particle, "x", 1.5),
]

if __name__ == "__main__":
    print(f"| {'whole program':50} | {'measured':18} | {'at most':23} |\n|---|---|---|")
    for name, measure, unit, limit in ROWS:
        value = measure()
        verdict = f"{limit} {unit}{', missed' if value > limit else ''}"
        print(f"| {name:50} | {value:6.1f} {unit:11} | {verdict:23} |", flush=True)
