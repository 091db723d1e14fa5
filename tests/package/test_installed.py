"""The installed program as a desktop user meets it: its menu entry's command starts it, its
main window comes up and belongs to that menu entry, and it finds its printing plugin. Run by tests/package/run inside the private
desktop of tests/e2e/run-session, after the package has been installed on this machine."""

import configparser
import os
import shlex
import shutil
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
import desktop  # noqa: E402  (the e2e harness, found through the path above)

APP_ID = "example.orvath.ZuduzeRidavaviz"
PACKAGE = os.environ.get("ZUDUZE_PACKAGE", "zuduze-ridavaviz")
MENU_ENTRY = f"/usr/share/applications/{APP_ID}.desktop"
# The PATH a desktop session starts menu entries with, not this test's.
SESSION_PATH = "/usr/local/bin:/usr/bin:/bin"


def menu_entry():
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str  # keys are case-sensitive
    entry.read(MENU_ENTRY, encoding="utf-8")
    return entry["Desktop Entry"]


def owner(path):
    """The package that installed `path`, as dpkg records it."""
    result = subprocess.run(["dpkg-query", "-S", path], capture_output=True, text=True)
    return result.stdout.split(":", 1)[0] if result.returncode == 0 else None


def wm_class(pid):
    """The WM_CLASS of the program's main X window: (instance, class)."""
    windows = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                             capture_output=True, text=True).stdout.split()
    for window in windows:
        out = subprocess.run(["xprop", "-id", window, "WM_CLASS"], capture_output=True,
                             text=True).stdout
        if "=" in out:
            return tuple(part.strip().strip('"') for part in out.split("=", 1)[1].split(","))
    return None


class InstalledProgram(unittest.TestCase):
    def test_menu_entry_starts_the_installed_program(self):
        entry = menu_entry()
        command = shlex.split(entry["Exec"])
        self.assertEqual(len(command), 1, "the program takes no arguments or files")
        program = shutil.which(command[0], path=SESSION_PATH)
        self.assertIsNotNone(program, f"{command[0]} is not on the session's PATH")
        self.assertEqual(owner(program), PACKAGE)
        icon = f"/usr/share/icons/hicolor/scalable/apps/{entry['Icon']}.svg"
        self.assertEqual(owner(icon), PACKAGE)

        desktop.PROGRAM = program
        run = desktop.Program().start()
        self.addCleanup(run.cleanup)
        run.window(desktop.APP_TITLE)
        self.assertEqual(os.path.realpath(f"/proc/{run.process.pid}/exe"),
                         os.path.realpath(program))
        # The desktop ties the window to its menu entry (name, icon in the task bar) by this.
        found = desktop.wait_until(lambda: wm_class(run.process.pid), what="the window's WM_CLASS")
        self.assertIn(entry["StartupWMClass"], found)

        # Print in the report window loads the printing plugin from where the package put it.
        desktop.type_text("ann")
        desktop.key("Tab", "Tab")
        desktop.type_text("lee")
        desktop.key("alt+z")
        run.window("Your Zuduze Ridavaviz sign")
        desktop.key("alt+p")
        run.window("Your Zuduze Ridavaviz report")
        desktop.key("alt+p")
        desktop.wait_until(lambda: any(desktop.role(w) == "dialog" and w.name == "Print"
                                       for w in run.windows()), what="the print dialog")
        desktop.key("Escape")


if __name__ == "__main__":
    unittest.main()
