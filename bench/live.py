#!/usr/bin/env python3
"""Measures the real program on a private desktop: start-up, CPU, memory, dropouts and latency. It asserts nothing."""

import itertools
import statistics
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests/e2e"))

from desktop import PROGRAMS, RATE, Desktop, Microphone, wait_for  # noqa: E402
from hearing import ONE_LOOP_TAKE, SAVE_IN_POPUP, along, cell, enter, sequencer_slot, wait_for_instrument  # noqa: E402


def cpu_seconds(app):
    threads = Path(f"/proc/{app.process.pid}/task").glob("*/schedstat")
    return sum(int(thread.read_text().split()[0]) for thread in threads) / 1e9


def peak_megabytes(app):
    status = Path(f"/proc/{app.process.pid}/status").read_text()
    return int(status.split("VmHWM:")[1].split()[0]) * 1024 / 1e6


def report(what, app, action):
    """The sound must be one that never rests, since a dropout is told by a run of exact zeros."""
    with Microphone(app.desktop) as microphone:
        cpu, start = cpu_seconds(app), time.monotonic()
        action()
        seconds = time.monotonic() - start
        share = (cpu_seconds(app) - cpu) / seconds
    runs = (len(list(run)) for silent, run in itertools.groupby(microphone.left(), lambda sample: sample == 0) if silent)
    gaps = [round(frames * 1000 / RATE, 1) for frames in runs if frames > 4]
    print(f"{what}, {seconds:.0f} s: {share:.1%} of a core, {peak_megabytes(app):.0f} MB at most, dropouts in ms: {gaps}")


def start_up(desktop):
    times = []
    for _ in range(9):
        start = time.monotonic()
        process = desktop.spawn(PROGRAMS / "vorla")
        # The middle of the screen lies on a menu button once the menu is painted.
        while desktop.colour_on_screen((desktop.size[0] // 2 + 60, desktop.size[1] // 2)) != 0x333333:
            time.sleep(0.002)
        times.append(time.monotonic() - start)
        process.terminate()
        process.wait()
        time.sleep(0.3)
    print(f"launch to menu: median {statistics.median(times) * 1000:.0f} ms, slowest {max(times) * 1000:.0f} ms")

    app = desktop.launch()
    time.sleep(1)
    cpu = cpu_seconds(app)
    time.sleep(5)
    print(f"idle menu: {(cpu_seconds(app) - cpu) / 5:.3%} of a core")


def open_sequencer(desktop, changes, cells):
    slot = sequencer_slot("temp", "seqtemp", cells)
    for element, value in changes.items():
        slot["settings"][element] = value
    desktop.write_store(currentscreen=1, slot=[slot])
    app = desktop.launch()
    wait_for_instrument(app)
    time.sleep(3)
    return app


def full_grid(desktop):
    app = open_sequencer(desktop, {2: True, 3: 1, 4: 1, 7: 990 / 9990, 8: 1 / 9, 10: 4, 12: "lowpass", 19: 4}, "1" * 64)
    report("full grid of noise", app, lambda: time.sleep(60))


def few_notes(desktop):
    app = open_sequencer(desktop, {2: True, 4: 0.6}, "1000010000100000" * 16)
    report("three notes a step", app, lambda: time.sleep(10))

    def work():
        for row in range(1, 5):
            app.pointer(cell(0, row), "down", *(cell(column, row) for column in range(16)), "up")
            app.click((40, 27), (420, 47), (100, 27), (420, 47), (280, 27), SAVE_IN_POPUP, (220, 27), (150, 100))

    def record():
        app.click(*ONE_LOOP_TAKE)
        desktop.focused("Save As")
        desktop.key("Return")
        wait_for(lambda: list(desktop.home.glob("*.wav")), "the take")

    report("painting, popups, saving and loading", app, work)
    report("recording a loop and saving it", app, record)


def drone(desktop):
    app = desktop.launch()
    enter(app, "drone")
    for index in range(4):
        app.click((168 + 45 * index, 72), (115, 122), (170, 264), (290, 452), (110, 612), along(510, 1), along(760, 1))
    time.sleep(1)
    report("four swept drones", app, lambda: time.sleep(10))


def theremin(desktop):
    app = desktop.launch()
    enter(app, "theremin")
    delays = []
    for attempt in range(40):
        app.pointer((400, 300), "down")
        with Microphone(desktop) as microphone:
            time.sleep(attempt * 0.0037)
            desktop.run("xdotool", "mousemove_relative", 2, 0)
            moved = time.monotonic()
            while not any(microphone.left()[-64:]):
                time.sleep(0.001)
            delays.append(time.monotonic() - moved)
        app.pointer("up")
        time.sleep(0.4)
    print(f"move to sound: median {statistics.median(delays) * 1000:.0f} ms, capture included")


if __name__ == "__main__":
    for measurement in (start_up, few_notes, drone, theremin, full_grid):
        if len(sys.argv) == 1 or measurement.__name__ in sys.argv:
            with Desktop() as private_desktop:
                measurement(private_desktop)
