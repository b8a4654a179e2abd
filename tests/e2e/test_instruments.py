"""The real programs, played with a pointer and heard at the speaker."""

import array
import math
import unittest
import wave

from desktop import RATE, Desktop, wait_for
from hearing import BUTTON, LIT, ONE_LOOP_TAKE, along, cell, enter, level_at, peak, pitch, wait_for_instrument


class Instruments(unittest.TestCase):
    def setUp(self):
        self.desktop = self.enterContext(Desktop())

    def hear(self, seconds, condition, what):
        """Listens again and again, so that a busy machine's dropout does not decide the test."""
        wait_for(lambda: condition(self.desktop.listen(seconds)), what)

    def test_a_pattern_is_painted_heard_recorded_and_found_again(self):
        desktop = self.desktop
        app = desktop.launch()
        enter(app, "sequencer")
        app.click(cell(0, 6))
        app.pointer(cell(8, 10), "down", cell(9, 10), "up")
        self.hear(2.2, lambda sound: peak(sound) > 0.009, "the pattern")

        (desktop.home / "old.wav").write_text("precious")
        app.click(*ONE_LOOP_TAKE)
        app.pointer((5, 400), "down")  # still down when the dialog takes the pointer
        desktop.focused("Save As")
        app.pointer("up")
        desktop.type("old")
        desktop.key("Return")
        desktop.focused("Save As (old.wav exists already)")
        desktop.type("take 1.5")
        desktop.key("Return")
        take = desktop.home / "take 1.5.wav"
        wait_for(take.exists, "the take")
        self.assertEqual((desktop.home / "old.wav").read_text(), "precious")

        with wave.open(str(take)) as file:
            self.assertEqual(file.getparams()[:3], (2, 2, RATE))
            left = array.array("h", file.readframes(file.getnframes()))[::2]
        self.assertGreater(len(left), 2 * RATE)
        # The first step may also hold the tail of a note from before the take.
        for step in range(1, 17):
            sound = left[step * RATE // 8 :][:5000]
            expected = {8: 261.63, 9: 261.63, 16: 440}.get(step, 0)
            self.assertAlmostEqual(pitch(sound), expected, delta=1, msg=f"step {step}")
            self.assertEqual(peak(sound[:50]) > 0, expected > 0, f"step {step}")

        desktop.focused("VORLA")
        app.pointer(cell(7, 10), cell(6, 10))  # only hovering, so it paints nothing
        self.assertIsNone(app.process.poll(), "the app's own dialog is no loss of focus")
        desktop.take_focus_away()
        self.assertEqual(app.exit_status(), 0)

        app = desktop.launch()
        app.wait_for_colour(cell(0, 6), LIT)
        self.assertEqual([app.colour_at(cell(column, 10)) for column in (7, 8, 9)], [BUTTON, LIT, LIT])

    def test_a_cancelled_take_leaves_nothing_and_an_accepted_one_carries_the_date(self):
        desktop = self.desktop

        def today():
            return desktop.run("date", "+%y%m%d").stdout.decode().strip()

        first_day = today()
        app = desktop.launch()
        enter(app, "sequencer")
        for answer in ("Escape", "Return"):
            app.click(*ONE_LOOP_TAKE)
            desktop.focused("Save As")
            desktop.key(answer)
            desktop.focused("VORLA")
        app.process.terminate()  # waits for whatever is being written
        self.assertEqual((app.exit_status(), app.stderr()), (0, []))

        takes = " ".join(path.name for path in desktop.home.glob("*.wav"))
        self.assertRegex(takes, rf"\Avorla_({first_day}|{today()})_\d{{6}}\.wav\Z")

    def test_four_runaway_drones_reach_the_speaker_at_no_more_than_full_scale(self):
        oscillator = [24, 0, 2, 0.1, False, "lowpass", 10, 10, 10, "filter", 2000, 0.033, [1] * 16, True, 0.8, 1]
        settings = [0, *([value] * 4 for value in oscillator), "temp", "drotemp"]
        self.desktop.write_store(currentscreen=3, slot=[{"settings": settings}])
        self.desktop.launch()
        loudest = wait_for(lambda: (level := peak(self.desktop.listen(1))) >= 1 and level, "the filters to run away")
        self.assertEqual(loudest, 1)

    def test_four_drones_sound_the_same_after_a_restart(self):
        app = self.desktop.launch()
        enter(app, "drone")
        chord = {36: 130.8, 43: 196, 52: 329.6, 57: 440}
        for index, note in enumerate(chord):
            app.click((168 + 45 * index, 72), (115, 122), along(150, (note + 0.5) / 96), along(760, 1))

        def is_the_chord(sound):
            return all(math.isclose(level_at(sound, hz), 0.02 * math.sqrt(0.5), rel_tol=0.02) for hz in chord.values())

        self.hear(0.5, is_the_chord, "the chord")
        self.desktop.take_focus_away()
        self.assertEqual(app.exit_status(), 0)
        self.hear(0.2, lambda sound: peak(sound) == 0, "silence")
        wait_for_instrument(self.desktop.launch())
        self.hear(0.5, is_the_chord, "the chord again")

    def test_the_theremin_follows_a_drag_and_fades_at_a_release_outside_the_window(self):
        app = self.desktop.launch()
        enter(app, "theremin")
        app.pointer((200, 500), "down", (240, 400))
        self.hear(0.3, lambda sound: abs(pitch(sound) - 363.14) < 0.05 and abs(peak(sound) - 0.025) < 1e-5, "the tone")
        app.pointer((600, 400), "up")
        self.hear(0.3, lambda sound: peak(sound) == 0, "silence")

    def test_the_sample_loops_follow_their_sliders_and_play_on_without_the_focus(self):
        desktop = self.desktop
        app = desktop.launch("vorla-sampler")
        app.wait_for_colour((100, 312), BUTTON)
        roots = (98, 329.6, 440)  # a note of each loop that no other has
        self.hear(0.3, lambda sound: all(level_at(sound, hz) > 0.005 for hz in roots), "all three loops")

        app.click((16 + 16 + 176, 28))  # 300 BPM: five times as fast, and as high
        for y in (312, 412):
            app.pointer((100, y), "down", (0, y), "up")
        self.hear(0.1, lambda sound: [level_at(sound, 5 * hz) > 0.002 for hz in roots] == [False, False, True], "one loop")

        desktop.take_focus_away()
        desktop.focused("xlogo")
        period = RATE * 8 // 5
        self.hear(2, lambda sound: peak(sound) > 0.05 and peak([a - b for a, b in zip(sound, sound[period:])]) < 1e-5, "a repeat")
        desktop.run("wmctrl", "-i", "-c", app.window)
        self.assertEqual(app.exit_status(), 0)


if __name__ == "__main__":
    unittest.main()
