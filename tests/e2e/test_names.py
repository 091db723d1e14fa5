"""Text that comes into a name box from another program goes by the rule of a typed character: a
middle click pastes the primary selection another program holds."""

import subprocess
import unittest

from desktop import Program, click, find, is_focused, key, text_of, type_text, wait_until

MAIN = "Orvath Zuduze Ridavaviz"


class NamePasteCase(unittest.TestCase):
    def setUp(self):
        self.program = Program().start()
        self.addCleanup(self.program.cleanup)
        self.main = self.program.window(MAIN)

    def select_elsewhere(self, text):
        """Makes `text` the primary selection, held by another program as long as the test runs."""
        owner = subprocess.Popen(["xclip", "-quiet", "-selection", "primary", "-in"],
                                 stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)

        def stop():
            owner.kill()
            owner.wait(10)
        self.addCleanup(stop)
        owner.stdin.write(text.encode())
        owner.stdin.close()
        wait_until(lambda: subprocess.run(["xclip", "-out", "-selection", "primary"],
                                          capture_output=True, timeout=5).stdout == text.encode(),
                   what="the primary selection")

    def test_middle_click_paste(self):
        box = find(self.main, "text", "First Name")
        wait_until(lambda: is_focused(box), what="focus in First Name")
        type_text("ann")
        wait_until(lambda: text_of(box) == "ANN", what="ANN")

        self.select_elsewhere("abc123 x'y")
        click(box, button=2)
        _, text = self.program.message()
        self.assertEqual(text, "Please Enter Only Alphabet")
        key("Return")
        self.program.no_message()
        self.assertEqual(text_of(box), "ANN")

        self.select_elsewhere(" lee")
        click(box, button=2)
        wait_until(lambda: text_of(box) == "ANN LEE", what="ANN LEE")
        self.assertEqual([w.name for w in self.program.windows()], [MAIN])


if __name__ == "__main__":
    unittest.main()
