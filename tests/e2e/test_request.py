"""A person asks for their sign with real key presses, and reads the answer as a screen reader
would."""

import os
import re
import unittest

from desktop import (Program, find, is_focused, key, press, text_of, type_text, wait_until)

MAIN = "Orvath Zuduze Ridavaviz"
SIGN = "Your Zuduze Ridavaviz sign"

# The twelve values, in the order the sign window shows them, after the title.
HEADINGS = ["The Ruling Planet", "The Ruling Deity", "The Ruling Animal", "Ogham Term",
            "Lucky Color", "Lucky Month", "Lucky Letter", "Lucky Gemstone", "Lucky Flower",
            "Class", "Polarity", "Some Famous People born under this Sign"]
EXPECTED = {
    "Birch": ("The Birch Tree", ["Sun", "The warrior God - Lugh",
              "The White Stag which symbolizes ambition and ideals", "Beith", "White",
              "November", "B", "Rock Crystal", "Common Daisy", "Peasant", "Feminine",
              "Louis Pasteur, J. R. R. Tolkien, Elvis Presley"]),
    "Ash": ("The Ash Tree", ["Neptune", "The magician and the trickster god - Gwydion",
            "The Adder which symbolizes wisdom and energy", "Nion", "Green", "March", "N",
            "Coral", "Wood Anemone / Buttercup", "Chieftian", "Feminine",
            "Victor Hugo, Alexander Graham Bell, Albert Einstein"]),
    "Hazel": ("The Hazel Tree", ["Mercury",
              "The sea god and the god of disguise - Manannan Mac Lir",
              "The salmon which symbolizes inspiration", "Coll", "Brown", "July", "K and C",
              "Amethyst", "Vervain", "Chieftain", "Feminine",
              "Alfred Hitchcock, Napoleon Bonaparte, Johann Wolfgang von Goethe"]),
    "Ivy": ("The Ivy Tree", ["Persephone", "The fairy god - Guinevere",
            "The butterfly which symbolizes colorful nature and faith", "Gort", "Sky blue",
            "September", "G", "Opal", "Woody Nightshade", "Chieftain", "Masculine",
            "Mahatma Gandhi, John Lennon, Oscar Wilde"]),
}


def characteristics(sign):
    """The paragraph as the catalogue's source holds it, adjacent literals joined."""
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "..", "..", "core", "SignCatalogue.cpp")) as f:
        source = f.read()
    block = source[source.index(f"// {sign}\n"):]
    literal = block[block.index(".characteristics ="):block.index("\n    },")]
    return "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', literal))


class MainWindowCase(unittest.TestCase):
    def setUp(self):
        self.program = Program().start()
        self.addCleanup(self.program.cleanup)
        self.main = self.program.window(MAIN)

    def box(self, name):
        return find(self.main, "text", name)

    def choose_date(self, day, month, year):
        # From the first-name box, Tab goes to the middle and last names, the button, then the
        # three lists.
        wait_until(lambda: is_focused(self.box("First Name")), what="focus in First Name")
        key("Tab", "Tab", "Tab", "Tab")
        for steps in (day - 1, month - 1, year - 1900):
            key("Home")
            press("Down", steps)
            key("Tab")

    def ask(self, first, last, day, month, year):
        type_text(first)
        key("Tab", "Tab")
        type_text(last)
        key("shift+Tab", "shift+Tab")
        self.choose_date(day, month, year)
        key("alt+z")

    def test_first_start(self):
        self.assertTrue(wait_until(lambda: is_focused(self.box("First Name")), what="focus"))
        for name in ("First Name", "Middle Name", "Last Name"):
            self.assertEqual(text_of(self.box(name)), "")
        self.assertEqual([a.name for a in self.main_lists()], ["1", "January", "1900"])

    def main_lists(self):
        panel = find(self.main, "panel", "Your Name & Date Of Birth")
        return [panel.getChildAtIndex(i) for i in range(panel.childCount)
                if panel.getChildAtIndex(i).getRoleName() == "combo box"]

    def test_typing_oneil(self):
        wait_until(lambda: is_focused(self.box("First Name")), what="focus")
        type_text("o'")
        _, text = self.program.message()
        self.assertEqual(text, "Please Enter Only Alphabet")
        key("Return")
        self.program.no_message()
        type_text("neil")
        wait_until(lambda: text_of(self.box("First Name")) == "ONEIL", what="ONEIL")
        self.assertEqual([w.name for w in self.program.windows()], [MAIN])

    def test_signs_for_boundary_days(self):
        cases = [("24 December", 24, 12, 1990, "Birch"), ("29 February 2000", 29, 2, 2000, "Ash"),
                 ("1 September", 1, 9, 1975, "Hazel"), ("30 September", 30, 9, 2099, "Ivy")]
        for tag, day, month, year, sign in cases:
            with self.subTest(tag):
                self.ask("ann", "lee", day, month, year)
                window = self.program.window(SIGN)
                title, values = EXPECTED[sign]
                self.assertEqual(find(window, "label", name_starts="Your sign: ").name,
                                 "Your sign: " + title)
                for heading, value in zip(HEADINGS, values):
                    self.assertEqual(find(window, "label", name_starts=heading + ": ").name,
                                     f"{heading}: {value}")
                self.assertEqual(text_of(find(window, "text", "Characteristics")),
                                 characteristics(sign))

                key("alt+b")  # Back: the main window with the entries as they were
                self.main = self.program.window(MAIN)
                self.assertEqual(text_of(self.box("First Name")), "ANN")
                self.assertEqual(text_of(self.box("Last Name")), "LEE")
                self.assertEqual([a.name for a in self.main_lists()][1],
                                 ["January", "February", "March", "April", "May", "June",
                                  "July", "August", "September", "October", "November",
                                  "December"][month - 1])
                # Clear the names for the next request.
                for name in ("First Name", "Last Name"):
                    self.box(name).queryEditableText().setTextContents("")
                self.box("First Name").queryComponent().grabFocus()

    def test_impossible_dates_refused(self):
        cases = [("31 April", 31, 4, 1980, "Please Enter Correct Date Of Birth"),
                 ("29 February 1900", 29, 2, 1900, "Please Enter Correct Date Or Month!")]
        for tag, day, month, year, message in cases:
            with self.subTest(tag):
                self.ask("ann", "lee", day, month, year)
                _, text = self.program.message()
                self.assertEqual(text, message)
                key("Return")
                self.program.no_message()
                self.assertEqual([w.name for w in self.program.windows()], [MAIN])
                for name in ("First Name", "Last Name"):
                    self.box(name).queryEditableText().setTextContents("")
                self.box("First Name").queryComponent().grabFocus()


if __name__ == "__main__":
    unittest.main()
