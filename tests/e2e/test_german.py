"""The program on a German desktop (LANGUAGE=de): its windows and Qt's own save dialog speak
German, and the report saved from them opens in LibreOffice with its umlauts and ß."""

import os
import shutil
import subprocess
import tempfile
import unittest

from desktop import Program, find, key, role, text_of, type_text, wait_until

MAIN = "Orvath Zuduze Ridavaviz"
SIGN = "Ihr Zuduze-Ridavaviz-Zeichen"
REPORT = "Ihr Zuduze-Ridavaviz-Bericht"


class GermanCase(unittest.TestCase):
    def setUp(self):
        self.program = Program().start(LANGUAGE="de")
        self.addCleanup(self.program.cleanup)
        self.folder = tempfile.mkdtemp(prefix="zuduze-german.")
        self.addCleanup(shutil.rmtree, self.folder, ignore_errors=True)

    def test_sign_and_report_in_german(self):
        main = self.program.window(MAIN)
        self.assertIsNotNone(find(main, "panel", "Bitte füllen Sie die folgenden Angaben aus:"))
        self.assertIsNotNone(find(main, "push button", "Zuduze-Ridavaviz-Zeichen ermitteln"))
        type_text("ann")
        key("Tab", "Tab")
        type_text("lee")
        key("alt+z")  # 1 January: the birch

        sign = self.program.window(SIGN)
        self.assertIsNotNone(find(sign, "label", "Ihr Zeichen: Die Birke"))
        self.assertIsNotNone(find(sign, "label", "Glücksfarbe: Weiß"))
        self.assertTrue(text_of(find(sign, "text", "Wesenszüge")).startswith("Die Birke ist"))

        key("alt+r")  # Drucken
        report = self.program.window(REPORT)
        shown = text_of(find(report, "label", "Bericht"))
        self.assertTrue(shown.startswith("Bericht erstellt von https://www.orvath.example"))

        key("alt+s")  # Speichern
        dialog = wait_until(lambda: next((w for w in self.program.windows()
                                          if role(w) == "dialog" and w.name == MAIN), None),
                            what="the save dialog")
        # Qt's own dialog, from Qt's catalogue.
        self.assertIsNotNone(find(dialog, "push button", "Abbrechen"))
        type_text(os.path.join(self.folder, "bericht"))
        key("Return")
        saved = os.path.join(self.folder, "bericht.rtf")
        wait_until(lambda: os.path.exists(saved), what="the saved file")

        profile = "-env:UserInstallation=file://" + os.path.join(self.folder, "lo")
        subprocess.run(["soffice", profile, "--headless", "--norestore", "--convert-to",
                        "txt:Text (encoded):UTF8", "--outdir", self.folder, saved],
                       env=dict(os.environ, HOME=self.folder), stdin=subprocess.DEVNULL,
                       capture_output=True, timeout=120, check=True)
        with open(os.path.join(self.folder, "bericht.txt"), encoding="utf-8-sig") as f:
            lines = f.read().splitlines()
        for line in ("Bericht erstellt von https://www.orvath.example",
                     "Herrscherplanet: Sonne",
                     "Krafttier: Der weiße Hirsch, Sinnbild für Ehrgeiz und Ideale",
                     "Glücksfarbe: Weiß", "Glücksblume: Gänseblümchen", "Klasse: Bauer",
                     "Polarität: Weiblich"):
            self.assertIn(line, lines)


if __name__ == "__main__":
    unittest.main()
