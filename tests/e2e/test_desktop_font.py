"""The windows on a desktop whose font is larger than the one the program was laid out with:
12 points, the default of the common Qt configuration tools, set as people set it, through the
qt6ct platform theme and its configuration file. The program's windows keep their own fonts,
so nothing grows over anything: a click in the middle of Save opens the save dialog, and no
advertising page."""

import os
import unittest

from desktop import Program, click, find, key, role, type_text, wait_until

MAIN = "Orvath Zuduze Ridavaviz"
SIGN = "Your Zuduze Ridavaviz sign"
REPORT = "Your Zuduze Ridavaviz report"

QT6CT_CONF = """[Appearance]
custom_palette=false
style=Fusion

[Fonts]
fixed="DejaVu Sans Mono,12,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
general="DejaVu Sans,12,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
"""


class DesktopFontCase(unittest.TestCase):
    def setUp(self):
        os.environ["QT_QPA_PLATFORMTHEME"] = "qt6ct"
        self.addCleanup(os.environ.pop, "QT_QPA_PLATFORMTHEME", None)
        self.program = Program()
        self.addCleanup(self.program.cleanup)
        conf = os.path.join(self.program.home, ".config", "qt6ct", "qt6ct.conf")
        os.makedirs(os.path.dirname(conf))
        with open(conf, "w") as f:
            f.write(QT6CT_CONF)
        self.program.start()

    def test_save_opens_the_save_dialog(self):
        main = self.program.window(MAIN)
        # The desktop's font is in force: the menu bar, which follows it, is as tall as its
        # 12-point letters need (19 pixels at the 9 points of a desktop without a theme).
        menu_bar = find(main, "menu bar")
        self.assertGreater(menu_bar.queryComponent().getSize()[1], 21)
        type_text("ann")
        key("Tab", "Tab")
        type_text("lee")
        key("alt+z")  # 1 January: the birch
        self.program.window(SIGN)
        key("alt+p")
        report = self.program.window(REPORT)

        click(find(report, "push button", "Save"))
        wait_until(lambda: next((w for w in self.program.windows()
                                 if role(w) == "dialog" and w.name == MAIN), None),
                   what="the save dialog")
        self.assertEqual(self.program.opened(), [])
        key("Escape")
        self.program.window(REPORT)


if __name__ == "__main__":
    unittest.main()
