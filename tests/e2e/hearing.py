"""Measures of captured sound, and the slots and positions that several tests share."""

import cmath
import math

from desktop import RATE

BUTTON, LIT = 0x333333, 0xAAAAAA  # in the first scheme

MENU = {"sequencer": (300, 225), "drone": (300, 308), "theremin": (300, 391), "about": (300, 474), "colours": (300, 640)}
EXIT = (450, 39)  # on the button's face, below its text; like all these, good for Verdana and DejaVu Sans
SEQUENCER_SAVE = (280, 27)
SAVE_IN_POPUP = (150, 142)
ONE_LOOP_TAKE = (170, 27), (60, 87)  # "rec", "one loop"


def cell(column, row):
    """In the grid of 16 steps."""
    return round(49.4 + (32 * column + 17) * 432 / 544), round(165 + (32 * row + 17) * 0.8)


def along(y, position):
    """On the track of a slider that spans the screen."""
    return round(5 + 1.8 * (16 + 176 * position)), y + 18


def enter(app, instrument):
    app.wait_for_colour(MENU[instrument], BUTTON)
    app.click(MENU[instrument])
    wait_for_instrument(app)


def wait_for_instrument(app):
    app.wait_for_colour(EXIT, BUTTON)


def sequencer_slot(name, kind="seq", cells="1"):
    settings = [0.05, False, False, 110 / 190, 2 / 7, 3 / 7, 0.5, 0.024, 0, 0.1, 1, 0, "", 51, 0, 0]
    return {"settings": settings + [cells, name, kind, 16, False], "date": "09:05, 03 Feb 2024"}


def peak(samples):
    return max(map(abs, samples))


def pitch(samples):
    """From the first to the last upward zero crossing."""
    crossings = [i + a / (a - b) for i, (a, b) in enumerate(zip(samples, samples[1:])) if a < 0 <= b]
    return (len(crossings) - 1) * RATE / (crossings[-1] - crossings[0]) if len(crossings) > 1 else 0


def level_at(samples, hertz):
    """The amplitude of the sine of that frequency within the samples, through a Hann window."""
    count = len(samples)
    window = (1 - math.cos(math.tau * i / count) for i in range(count))
    turn = math.tau * hertz / RATE
    return 2 * abs(sum(s * w * cmath.exp(1j * turn * i) for i, (s, w) in enumerate(zip(samples, window)))) / count
