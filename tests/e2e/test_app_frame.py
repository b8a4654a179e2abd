"""The real program's window and life cycle."""

import signal
import unittest

from desktop import Desktop, wait_for
from hearing import BUTTON, MENU, enter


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


if __name__ == "__main__":
    unittest.main()
