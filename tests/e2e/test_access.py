"""Every window as a screen reader meets it: each control that takes the focus or shows a value
has a name a person understands, and the Tab key walks the controls in the window's order."""

import unittest

from desktop import (Program, descendants, find, is_focused, key, role, type_text, wait_until)

MAIN = "Orvath Zuduze Ridavaviz"
SIGN = "Your Zuduze Ridavaviz sign"
REPORT = "Your Zuduze Ridavaviz report"
ABOUT = "About Orvath Zuduze Ridavaviz"
EXIT_SCREEN = "Orvath Zuduze Ridavaviz v2.05"

# Roles that only hold other controls, or belong to a named control (a text box's scroll bar).
CONTAINERS = {"filler", "panel", "frame", "scroll pane", "scroll bar", "separator", "menu bar",
              "popup menu", "list", "viewport", "section", "tool bar", "redundant object",
              "unknown", "layered pane", "root pane", "dialog", "alert", "window"}


def unnamed_controls(window):
    return [f"{role(acc)} in {acc.parent.name!r}" for acc in descendants(window)
            if role(acc) not in CONTAINERS and not acc.name.strip()]


def focused_name(window):
    for acc in descendants(window):
        if is_focused(acc) and role(acc) not in CONTAINERS:
            return acc.name
    return None


class AccessCase(unittest.TestCase):
    def setUp(self):
        self.program = Program().start()
        self.addCleanup(self.program.cleanup)

    def tab_walk(self, window, count):
        names = [wait_until(lambda: focused_name(window), what="a focused control")]
        while len(names) < count:
            key("Tab")
            names.append(wait_until(lambda: focused_name(window) != names[-1] and
                                    focused_name(window), what="the focus to move"))
        return names

    def test_main_window(self):
        main = self.program.window(MAIN)
        self.assertEqual(unnamed_controls(main), [])
        self.assertEqual(self.tab_walk(main, 8),
                         ["First Name", "Middle Name", "Last Name",
                          "Get My Zuduze Ridavaviz Sign", "1", "January", "1900", "First Name"])

    def to_sign_window(self):
        self.program.window(MAIN)
        type_text("ann")
        key("Tab", "Tab")
        type_text("lee")
        key("alt+z")
        return self.program.window(SIGN)

    def test_sign_window(self):
        sign = self.to_sign_window()
        self.assertEqual(unnamed_controls(sign), [])
        self.assertEqual(find(sign, "image").name, "Tree picture")
        self.assertEqual(self.tab_walk(sign, 4), ["Print", "Back", "Characteristics", "Print"])

    def test_report_window(self):
        self.to_sign_window()
        key("alt+p")
        report = self.program.window(REPORT)
        self.assertEqual(unnamed_controls(report), [])
        # Inside the report, Tab first visits its two links; it then leaves for the buttons.
        self.assertEqual(focused_name(report), "Report")
        key("Tab", "Tab", "Tab")
        wait_until(lambda: focused_name(report) == "Save", what="Save after the report's links")
        self.assertEqual(self.tab_walk(report, 3), ["Save", "Print", "Report"])

    def test_about_window(self):
        self.program.window(MAIN)
        key("alt+h", "a")
        about = self.program.window(ABOUT)
        self.assertEqual(unnamed_controls(about), [])
        self.assertEqual(focused_name(about), "OK")

    def test_exit_screen(self):
        self.program.window(MAIN)
        key("alt+F4")
        screen = self.program.window(EXIT_SCREEN)
        self.assertEqual(role(screen), "frame")  # a window a screen reader announces
        self.assertEqual(unnamed_controls(screen), [])
        walk = self.tab_walk(screen, 9)
        self.assertEqual(walk[0], "Exit")
        self.assertTrue(walk[1].startswith("Click here to visit the Orvath Forum"))
        self.assertEqual(walk[2:], ["Your Name", "Refer A Friend Now", "Your Email Address",
                                    "Friend's Email Address", "Friend's Name", "Your Message",
                                    "Exit"])


if __name__ == "__main__":
    unittest.main()
