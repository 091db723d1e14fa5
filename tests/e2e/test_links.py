"""Every link of every window reaching the browser with its exact address, through the menus and
keys a person would use and by clicking the link labels."""

import unittest
import urllib.parse

import pyatspi

from desktop import Program, click, find, key, type_text, wait_until, xdotool

MAIN = "Orvath Zuduze Ridavaviz"
SIGN = "Your Zuduze Ridavaviz sign"
REPORT = "Your Zuduze Ridavaviz report"
ABOUT = "About Orvath Zuduze Ridavaviz"
EXIT_SCREEN = "Orvath Zuduze Ridavaviz v2.05"
SITE = "https://www.orvath.example/rez.php?page="

# The same menu roads on the main and the sign window.
MENU_ROADS = [(("alt+h", "o"), "help-web-page"), (("alt+h", "v"), "home-page"),
              (("alt+h", "u"), "download-web-page"), (("alt+d",), "donate")]


class LinksCase(unittest.TestCase):
    def setUp(self):
        self.program = Program().start()
        self.addCleanup(self.program.cleanup)
        self.main = self.program.window(MAIN)

    def opened_since(self, count):
        return wait_until(lambda: self.program.opened()[count:], what="an address in the browser")

    def road(self, window_name, keys_or_label, page):
        before = len(self.program.opened())
        if isinstance(keys_or_label, tuple):
            for k in keys_or_label:
                key(k)
        else:
            click(find(self.program.window(window_name), name_starts=keys_or_label))
        self.assertEqual(self.opened_since(before), [SITE + page],
                         f"{window_name}: {keys_or_label}")
        self.program.window(window_name)  # still there, and active again

    def to_sign_window(self):
        type_text("ann")
        key("Tab", "Tab")
        type_text("lee")
        key("alt+z")
        return self.program.window(SIGN)

    def test_main_window(self):
        for keys, page in MENU_ROADS:
            self.road(MAIN, keys, page)
        self.road(MAIN, "The Orvath Forum, where curious minds", "home-page")
        # The two brand offers share one place; a draw at start decides which lies in front.
        before = len(self.program.opened())
        click(find(self.main, "label", name_starts="Do you run a web site?"))
        self.assertIn(self.opened_since(before), [[SITE + "co-brand"], [SITE + "fully-branded"]])
        menu = find(self.main, "menu item", "Make Money Online")
        self.assertFalse(menu.getState().contains(pyatspi.STATE_ENABLED))

    def test_sign_window(self):
        self.to_sign_window()
        for keys, page in MENU_ROADS:
            self.road(SIGN, keys, page)
        self.road(SIGN, "The Orvath Forum, where curious minds", "home-page")
        self.road(SIGN, "Do you run a web site?", "co-brand")

    def test_report_window(self):
        self.to_sign_window()
        key("alt+p")
        report = self.program.window(REPORT)
        self.road(REPORT, "Orvath Forum - where mystic minds meet", "home-page")
        self.road(REPORT, "Visit our web site at www.orvath.example", "home-page")
        self.road(REPORT, "Looking for a business you can run from home?", "fully-branded")
        # The credit line's address inside the report itself.
        body = find(report, "label", "Report")  # a read-only text box reads as static text
        text = body.queryText()
        start = text.getText(0, -1).index("https://www.orvath.example")
        x, y, w, h = text.getCharacterExtents(start + 3, pyatspi.DESKTOP_COORDS)
        before = len(self.program.opened())
        xdotool("mousemove", str(x + w // 2), str(y + h // 2), "click", "3")
        xdotool("key", "Escape")  # a right click opens nothing (its menu closes again)
        xdotool("mousemove", str(x + w // 2), str(y + h // 2), "click", "1")
        self.assertEqual(self.opened_since(before), ["https://www.orvath.example"])

    def test_about_window(self):
        key("alt+h", "a")
        self.program.window(ABOUT)
        self.road(ABOUT, "Click here to visit www.orvath.example", "home-page")
        self.road(ABOUT, "Click here for more details.", "fully-branded")
        before = len(self.program.opened())
        click(find(self.program.window(ABOUT), name_starts="Looking for a home business"))
        key("Escape")
        self.program.window(MAIN)
        self.assertEqual(self.program.opened()[before:], [])  # the paragraph is no link

    def test_exit_screen_and_refer_a_friend(self):
        key("alt+F4")
        screen = self.program.window(EXIT_SCREEN)
        check = find(screen, "check box")
        self.road(EXIT_SCREEN, check.name[:20], "home-page")
        self.assertFalse(find(screen, "check box").getState()
                         .contains(pyatspi.STATE_CHECKED))
        self.road(EXIT_SCREEN, "Click Here To Visit Starwick", "starwick")

        for name, value in (("Your Name", "Ann & Co=1"), ("Your Email Address", "ann@home.example"),
                            ("Friend's Name", "Bo #2+3"), ("Friend's Email Address", "bo@away.example")):
            click(find(screen, "text", name))
            key("ctrl+a")
            type_text(value)
        before = len(self.program.opened())
        key("alt+n")
        address = self.opened_since(before)[0]
        self.assertEqual(address,
                         "https://www.orvath.example/rez.php?page=veltro-refer-a-friend"
                         "&taf1=Ann%20%26%20Co%3D1&taf2=ann%40home.example"
                         "&taf3=Your%20Message%0D%0A&taf4=Bo%20%232%2B3&taf5=bo%40away.example"
                         "&taf6=https%3A%2F%2Fwww.orvath.example%2F")
        query = urllib.parse.parse_qs(urllib.parse.urlsplit(address).query)
        self.assertEqual(query["taf1"], ["Ann & Co=1"])
        self.assertEqual(query["taf4"], ["Bo #2+3"])


if __name__ == "__main__":
    unittest.main()
