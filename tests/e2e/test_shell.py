"""The program as a whole, as a person meets it: the first start, the update reminder, a second
copy, a copy that was killed, and the way out through the exit screen."""

import datetime
import os
import signal
import subprocess
import unittest

import pyatspi

from desktop import Program, find, is_focused, key, role, wait_until

MAIN = "Orvath Zuduze Ridavaviz"
EXIT_SCREEN = "Orvath Zuduze Ridavaviz v2.05"
SITE = "https://www.orvath.example/rez.php?page="


def today(offset_days=0):
    return (datetime.date.today() + datetime.timedelta(days=offset_days)).isoformat()


class ShellCase(unittest.TestCase):
    def program(self, **kwargs):
        program = Program(**kwargs)
        self.addCleanup(program.cleanup)
        return program

    def test_first_start_stores_today(self):
        program = self.program().start()
        main = program.window(MAIN)
        self.assertTrue(wait_until(lambda: is_focused(find(main, "text", "First Name")),
                                   what="the caret in First Name"))
        self.assertEqual([role(w) for w in program.windows()], ["frame"])  # no question
        # Centred on the 1280 x 1024 screen, give or take the window manager's frame.
        box = main.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.assertLess(abs(box.x + box.width / 2 - 640), 16)
        self.assertLess(abs(box.y + box.height / 2 - 512), 32)
        self.assertEqual(wait_until(program.read_duration, what="the stored date"), today())

    def test_reminder_after_fifteen_days(self):
        program = self.program()
        program.write_settings(today(-15))
        program.start()
        box, text = program.message()
        self.assertEqual(text, "There maybe an update to this software available\n"
                               "Do you want to check for an update?")
        self.assertEqual(len(program.windows()), 1)  # the question comes before any window
        key("alt+y")
        program.window(MAIN)
        self.assertEqual(program.wait_opened(1), [SITE + "download-web-page"])
        self.assertEqual(program.read_duration(), today())

    def test_no_reminder_within_fourteen_days(self):
        program = self.program()
        program.write_settings(today(-14))
        program.start()
        program.window(MAIN)
        self.assertEqual(len(program.windows()), 1)
        self.assertEqual(program.read_duration(), today(-14))

    def test_second_copy_refused_first_untouched(self):
        first = self.program().start()
        first.window(MAIN)
        second = self.program(home=None, runtime=first.runtime)
        second.start()
        _, text = second.message()
        self.assertEqual(text, "Application is already running")
        self.assertEqual([w.name for w in second.windows()], [MAIN])  # only the box
        key("Return")
        self.assertEqual(second.wait_exit(), 0)
        self.assertIsNone(first.process.poll())
        first.window(MAIN, active=False)

    def test_second_copy_box_above_the_exit_screen(self):
        first = self.program().start()
        first.window(MAIN)
        key("alt+F4")
        first.window(EXIT_SCREEN)
        second = self.program(home=None, runtime=first.runtime)
        second.start()
        _, text = second.message()
        self.assertEqual(text, "Application is already running")

        def client_windows(pid):
            found = subprocess.run(["xdotool", "search", "--pid", str(pid)], capture_output=True,
                                   text=True).stdout.split()
            return {int(w) for w in found}

        def stacking():  # managed windows, bottom to top
            listed = subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"],
                                    capture_output=True, text=True, check=True).stdout
            return [int(w, 16) for w in listed.split("#", 1)[1].replace(",", " ").split()]

        def top_owner():
            order = stacking()
            box = [order.index(w) for w in client_windows(second.process.pid) if w in order]
            screen = [order.index(w) for w in client_windows(first.process.pid) if w in order]
            return box and screen and ("second" if max(box) > max(screen) else "first")

        self.assertEqual(wait_until(top_owner, what="both windows managed"), "second")
        key("Return")
        self.assertEqual(second.wait_exit(), 0)
        self.assertIsNone(first.process.poll())

    def test_killed_copy_never_blocks_a_start(self):
        first = self.program().start()
        first.window(MAIN)
        first.process.send_signal(signal.SIGKILL)
        first.process.wait(10)
        again = self.program(runtime=first.runtime).start()
        again.window(MAIN)
        self.assertFalse(any(role(w) == "alert" for w in again.windows()))

    def test_closing_the_main_window_leads_to_the_exit_screen(self):
        program = self.program().start()
        program.window(MAIN)
        key("alt+F4")
        screen = program.window(EXIT_SCREEN)
        self.assertEqual([w.name for w in program.windows()], [EXIT_SCREEN])
        active = subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True,
                                check=True).stdout.strip()
        state = subprocess.run(["xprop", "-id", active, "_NET_WM_STATE"], capture_output=True,
                               text=True, check=True).stdout
        self.assertIn("_NET_WM_STATE_ABOVE", state)  # stays on top of other windows
        self.assertTrue(wait_until(lambda: is_focused(find(screen, "push button", "Exit")),
                                   what="Exit holding the focus"))
        self.assertIsNone(program.process.poll())
        key("Return")
        self.assertEqual(program.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
