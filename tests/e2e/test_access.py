"""Every window as a screen reader meets it: each control that takes the focus or shows a value
has a name a person understands, and the Tab key walks the controls in the window's order."""

import unittest

from desktop import (Program, descendants, find, is_focused, key, role, type_text, wait_until)

MAIN = "Orvath Zuduze Ridavaviz"
SIGN = "Your Zuduze Ridavaviz sign"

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
        names = []
        for _ in range(count):
            names.append(wait_until(lambda: focused_name(window), what="a focused control"))
            before = names[-1]
            key("Tab")
            wait_until(lambda: focused_name(window) != before, what="the focus to move")
        return names

    def test_main_window(self):
        main = self.program.window(MAIN)
        self.assertEqual(unnamed_controls(main), [])
        self.assertEqual(self.tab_walk(main, 8),
                         ["First Name", "Middle Name", "Last Name",
                          "Get My Zuduze Ridavaviz Sign", "1", "January", "1900", "First Name"])

    def test_sign_window(self):
        self.program.window(MAIN)
        type_text("ann")
        key("Tab", "Tab")
        type_text("lee")
        key("alt+z")
        sign = self.program.window(SIGN)
        self.assertEqual(unnamed_controls(sign), [])
        self.assertEqual(find(sign, "image").name, "Tree picture")
        self.assertEqual(self.tab_walk(sign, 4), ["Print", "Back", "Characteristics", "Print"])


if __name__ == "__main__":
    unittest.main()
