"""Nothing saved is lost and nothing hangs, whatever happens around the real program."""

import ctypes
import os
import random
import resource
import signal
import time
import unittest

from desktop import PROGRAMS, Desktop, wait_for
from hearing import BUTTON, LIT, MENU, ONE_LOOP_TAKE, SAVE_IN_POPUP, SEQUENCER_SAVE
from hearing import cell, enter, peak, sequencer_slot, wait_for_instrument

SAVED = [sequencer_slot("precious")]
NOT_SAVING = "VORLA (not saving)"


def bound_by_permissions():
    """Root writes to read-only folders unless it gives up the capability to."""
    drop_from_bounding_set, override_permissions = 24, 1
    if os.geteuid() == 0:
        ctypes.CDLL(None).prctl(drop_from_bounding_set, override_permissions, 0, 0, 0)


def with_a_full_disk():
    """No file can grow beyond 1000 bytes."""
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (1000, 1000))


class HardTimes(unittest.TestCase):
    def setUp(self):
        self.desktop = self.enterContext(Desktop())

    def save_as(self, app, name):
        app.click(SEQUENCER_SAVE)
        self.desktop.type(name)
        app.click(SAVE_IN_POPUP)

    def names(self):
        return [settings[17] for settings in self.desktop.slots("seq")]

    def test_killed_while_it_writes_the_store(self):
        desktop = self.desktop
        many = [sequencer_slot(str(number), cells="10" * 256) for number in range(3000)]
        desktop.write_store(slot=many)
        chance = random.Random(1)

        def is_writing(process):
            folder = f"/proc/{process.pid}/fd"
            try:
                files = [os.readlink(f"{folder}/{name}") for name in os.listdir(folder)]
            except OSError:
                return False
            return any(file.startswith(str(desktop.store_path.parent)) and not file.endswith((".json", "lock")) for file in files)

        caught = 0
        for _ in range(15):
            process = desktop.spawn(PROGRAMS / "vorla")
            deadline = time.monotonic() + 2
            while not (writing := is_writing(process)) and time.monotonic() < deadline:
                pass
            time.sleep(chance.random() * 0.002)
            process.kill()
            process.wait()
            caught += writing
            self.assertEqual(desktop.store()["slot"], many)
        self.assertGreater(caught, 0, "no kill came during a write")

        app = desktop.launch()
        enter(app, "sequencer")
        self.save_as(app, "after")
        wait_for(lambda: self.names()[-1] == "after", "the new slot")

    def test_a_read_only_data_folder(self):
        self.desktop.write_store(slot=SAVED)
        self.desktop.store_path.parent.chmod(0o555)
        app = self.desktop.launch(preexec_fn=bound_by_permissions)
        enter(app, "sequencer")
        self.save_as(app, "fleeting")
        app.wait_for_title(NOT_SAVING)
        app.process.terminate()
        self.assertEqual(app.exit_status(), 0)
        self.desktop.store_path.parent.chmod(0o755)
        self.assertEqual(self.names(), ["precious"])
        self.assertEqual(len(app.stderr()), 1)

    def test_a_disk_that_fills_up(self):
        self.desktop.write_store(slot=SAVED)
        app = self.desktop.launch(preexec_fn=with_a_full_disk)
        enter(app, "sequencer")
        self.save_as(app, "fits")
        app.wait_for_title("VORLA")
        self.save_as(app, "too much")
        wait_for(lambda: any("could not be written" in line for line in app.stderr()), "the report")
        app.wait_for_title(NOT_SAVING)
        app.process.terminate()
        self.assertEqual(app.exit_status(), 0)
        self.assertEqual(self.names(), ["precious", "fits"])

    def test_a_second_copy_takes_over_where_the_first_was(self):
        first = self.desktop.launch()
        enter(first, "sequencer")
        first.click(cell(3, 3))
        self.save_as(first, "first")

        second = self.desktop.launch()
        self.assertEqual(first.exit_status(), 0)
        second.wait_for_colour(cell(3, 3), LIT)
        self.save_as(second, "second")
        wait_for(lambda: self.names() == ["first", "second"], "both slots")

    def test_a_second_copy_leaves_the_store_alone_while_the_first_hangs(self):
        self.desktop.write_store(slot=SAVED)
        first = self.desktop.launch()
        first.wait_for_colour(MENU["drone"], BUTTON)
        first.process.send_signal(signal.SIGSTOP)
        second = self.desktop.launch()
        enter(second, "sequencer")
        self.save_as(second, "fleeting")
        second.process.terminate()
        self.assertEqual(second.exit_status(), 0)
        first.process.kill()
        self.assertEqual(self.names(), ["precious"])

    def test_a_copy_waiting_in_save_as_has_stored_its_state_and_others_say_that_they_cannot(self):
        desktop = self.desktop
        first = desktop.launch()
        enter(first, "sequencer")
        first.click(cell(3, 3), *ONE_LOOP_TAKE)
        desktop.focused("Save As")

        desktop.launch().wait_for_title(NOT_SAVING)
        sampler = desktop.launch("vorla-sampler")
        sampler.wait_for_colour((100, 312), BUTTON)
        self.assertEqual((first.title(), sampler.title()), ("VORLA", "VORLA"))

        wait_for(lambda: desktop.store()["currentscreen"] == 1, "the state")
        first.process.kill()
        first.process.wait()
        desktop.launch().wait_for_colour(cell(3, 3), LIT)

    def test_the_sample_loops_playing_on_do_not_keep_another_copy_from_saving(self):
        self.desktop.launch("vorla-sampler").wait_for_colour((100, 312), BUTTON)
        app = self.desktop.launch()
        enter(app, "sequencer")
        self.save_as(app, "kept")
        wait_for(lambda: self.names() == ["kept"], "the slot")

    def play_a_pattern(self):
        self.desktop.write_store(currentscreen=1, slot=[sequencer_slot("temp", "seqtemp")])
        app = self.desktop.launch()
        wait_for_instrument(app)
        self.hear_the_pattern()
        return app

    def hear_the_pattern(self):
        wait_for(lambda: peak(self.desktop.listen(0.5)) > 0, "the pattern")

    def test_the_sound_server_answers_an_underrun_while_the_app_quits(self):
        desktop, server = self.desktop, self.desktop.sound_server
        lock = desktop.store_path.with_suffix(".json.lock")
        desktop.env["GLIBC_TUNABLES"] = "glibc.malloc.tcache_count=0:glibc.malloc.perturb=165"  # spoils freed memory
        # A race: where the sink is destroyed on quitting, about every second round crashes.
        for millis in (2, 3, 4, 4, 5, 5, 6, 6):
            app = self.play_a_pattern()
            app.process.send_signal(signal.SIGSTOP)
            time.sleep(0.3)
            server.send_signal(signal.SIGSTOP)
            app.process.terminate()
            app.process.send_signal(signal.SIGCONT)
            wait_for(lambda: not lock.exists(), "the store to be closed", interval=0)
            time.sleep(millis / 1000)
            server.send_signal(signal.SIGCONT)
            self.assertEqual((app.exit_status(), len(desktop.slots("seqtemp"))), (0, 2))

    def record_a_loop_and_quit(self, app):
        take = self.desktop.home / "take.wav"
        wait_for(app.stderr, "the report")
        app.click(*ONE_LOOP_TAKE)
        self.desktop.focused("Save As")
        self.desktop.type("take")
        self.desktop.key("Return")
        wait_for(take.exists, "the take")
        self.assertGreater(take.stat().st_size, 2 * 176400)
        app.process.terminate()
        self.assertEqual(app.exit_status(), 0)
        self.assertRegex("\n".join(app.stderr()), r"\Avorla: the sound device .*; going on without sound\Z")

    def test_the_sound_server_dies_during_play(self):
        app = self.play_a_pattern()
        self.desktop.sound_server.kill()
        self.record_a_loop_and_quit(app)

    def test_the_sound_server_hangs_during_play(self):
        app = self.play_a_pattern()
        self.desktop.sound_server.send_signal(signal.SIGSTOP)
        self.record_a_loop_and_quit(app)
        self.desktop.sound_server.kill()

    def test_the_only_speaker_is_unplugged(self):
        app = self.play_a_pattern()
        self.desktop.run("pactl", "unload-module", "module-null-sink")
        self.record_a_loop_and_quit(app)

    def test_a_suspended_speaker_is_heard_again_when_it_wakes(self):
        app = self.play_a_pattern()
        self.desktop.run("pactl", "suspend-sink", "speaker", 1)
        wait_for(app.stderr, "the report")
        self.desktop.run("pactl", "suspend-sink", "speaker", 0)
        self.hear_the_pattern()

    def test_there_never_was_a_sound_server(self):
        self.desktop.sound_server.kill()
        self.desktop.write_store(currentscreen=1)
        app = self.desktop.launch()
        wait_for_instrument(app)
        app.click(*ONE_LOOP_TAKE)  # a loop ends only if blocks are asked for
        self.desktop.focused("Save As")
        self.assertEqual(app.stderr(), ["vorla: no sound device was found; going on without sound"])


if __name__ == "__main__":
    unittest.main()
