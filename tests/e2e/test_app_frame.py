"""The real program's window and life cycle."""

import signal
import unittest

from desktop import Desktop, wait_for
from hearing import BUTTON, MENU, SAVE_IN_POPUP, SEQUENCER_SAVE, enter

BOTTOM_BAR = "<margins><bottom>{}</bottom></margins>"
NO_FULL_SCREEN = '<applications><application class="*"><fullscreen>no</fullscreen><decor>no</decor></application></applications>'


class AppFrame(unittest.TestCase):
    def test_a_new_user_follows_a_link_picks_a_scheme_and_finds_it_again(self):
        with Desktop(sound=False) as desktop:
            browser = desktop.home / "bin/xdg-open"
            browser.parent.mkdir()
            browser.write_text(f'#!/bin/sh\necho "$1" > {desktop.home}/link\nmv {desktop.home}/link {desktop.home}/opened\n')
            browser.chmod(0o755)

            app = desktop.launch()
            app.wait_for_colour(MENU["about"], BUTTON)
            app.click(MENU["about"])
            app.click(*[(80, y) for y in range(150, 230, 14)])
            wait_for((desktop.home / "opened").exists, "the browser")
            self.assertRegex((desktop.home / "opened").read_text(), r"^https://\w+\.example")

            app.click((400, 47), MENU["colours"], (240, 267), (355, 47))
            app.wait_for_colour((5, 5), 0x005782)
            desktop.take_focus_away()
            self.assertEqual(app.exit_status(), 0)
            self.assertEqual(app.stderr(), [])

            desktop.launch().wait_for_colour((5, 5), 0x005782)

    def test_closing_the_window_and_termination_signals_end_it_in_good_order(self):
        with Desktop(sound=False) as desktop:
            endings = [
                lambda app: desktop.run("wmctrl", "-i", "-c", app.window),
                lambda app: app.process.send_signal(signal.SIGTERM),
                lambda app: app.process.send_signal(signal.SIGINT),
                lambda app: app.process.send_signal(signal.SIGHUP),
            ]
            for end in endings:
                desktop.write_store()
                app = desktop.launch()
                enter(app, "drone")
                end(app)
                self.assertEqual(app.exit_status(), 0)
                self.assertEqual((desktop.store()["currentscreen"], len(desktop.slots("drotemp"))), (3, 1))

    def test_dragging_the_window_by_its_title_bar_is_no_loss_of_focus(self):
        with Desktop(sound=False) as desktop:
            app = desktop.launch()
            app.pointer((200, -10), "down", (230, 0), "wait", (260, 10), "up")
            enter(app, "theremin")

    def test_the_phone_build_fills_the_screen_and_the_desktop_window_shrinks_to_fit(self):
        with Desktop(size=(1000, 400), sound=False) as desktop:
            phone = desktop.launch("vorla-phone")
            phone.wait_for_colour((999, 50), BUTTON)
            self.assertEqual(phone.size(), (1000, 400))

            width, height = desktop.launch().size()
            self.assertLess(height, 400)
            self.assertAlmostEqual(width, height * 0.6, delta=1)

    def test_the_phone_build_scales_to_the_height_that_it_is_given(self):
        for rules, height, ratio in ((NO_FULL_SCREEN, 840, 1.05), ("", 960, 1.2)):
            with self.subTest(height), Desktop((600, 960), sound=False, rules=BOTTOM_BAR.format(120) + rules) as desktop:
                desktop.write_store(currentscreen=1)
                phone = desktop.launch("vorla-phone")
                volume_track = round(300 + (20 - 240) * ratio), round(778 * ratio)
                phone.wait_for_colour(volume_track, BUTTON)
                self.assertEqual(phone.size(), (600, height))

    def test_the_desktop_window_leaves_room_for_a_title_bar_and_a_panel_reported_or_not(self):
        for screen, panel, height in (((1366, 768), 0, 688), ((1366, 768), 100, 628), ((1440, 900), 48, 800)):
            with self.subTest(height), Desktop(screen, sound=False, rules=BOTTOM_BAR.format(panel)) as desktop:
                self.assertEqual(desktop.launch().size()[1], height)

    def test_a_wayland_session_gets_its_x_server_without_a_warning_unless_the_user_chooses(self):
        with Desktop(sound=False) as desktop:
            desktop.env.update(XDG_SESSION_TYPE="wayland", WAYLAND_DISPLAY="wayland-0")
            self.assertEqual(desktop.launch().stderr(), [])
            desktop.env.update(QT_QPA_PLATFORM="chosen;xcb")
            self.assertIn('"chosen"', "".join(desktop.launch().stderr()))

    def test_a_slot_name_takes_a_letter_from_a_dead_key(self):
        with Desktop(sound=False) as desktop:
            desktop.run("setxkbmap", "de")
            app = desktop.launch()
            enter(app, "sequencer")
            app.click(SEQUENCER_SAVE)
            desktop.key("a", "dead_acute", "e", "b")
            app.click(SAVE_IN_POPUP)
            self.assertEqual(wait_for(lambda: desktop.slots("seq"), "the slot")[0][17], "aéb")


if __name__ == "__main__":
    unittest.main()
