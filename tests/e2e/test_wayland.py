"""The program on a Wayland desktop: weston with XWayland, shown in the private X desktop
(tests/e2e/run-weston --x11), so that keys pressed there reach the program through weston as a
person's would. The program takes the desktop's X server where there is one and Wayland where
there is none, unless the person chose; on either it leads the same road."""

import os
import subprocess
import unittest

import desktop
from desktop import Program, find, is_showing, key, type_text, wait_until

MAIN = "Orvath Zuduze Ridavaviz"
SIGN = "Your Zuduze Ridavaviz sign"
REPORT = "Your Zuduze Ridavaviz report"
EXIT_SCREEN = "Orvath Zuduze Ridavaviz v2.05"
XWAYLAND = os.environ.get("ZUDUZE_XWAYLAND_DISPLAY", "")


class WaylandProgram(Program):
    """The program on weston: it sees XWayland as its X server, or no X server at all."""

    def start(self, x_display=XWAYLAND, args=(), platform=None):
        env = dict(os.environ)
        env.update(HOME=self.home, XDG_RUNTIME_DIR=self.runtime,
                   XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                   PATH=self.bin + os.pathsep + env.get("PATH", ""), BROWSER="",
                   XDG_SESSION_TYPE="wayland", LANGUAGE="en")
        env.pop("QT_QPA_PLATFORM", None)
        env.pop("DISPLAY", None)
        if x_display:
            env["DISPLAY"] = x_display
        if platform:
            env["QT_QPA_PLATFORM"] = platform
        self.process = subprocess.Popen([desktop.PROGRAM, *args], env=env,
                                        stdin=subprocess.DEVNULL)
        return self

    def is_active(self, window):
        """Active for the program. The private desktop's window manager holds weston's own
        window active, never the program's, which weston manages inside it."""
        return desktop.is_active(window)

    def platforms(self):
        """The Qt platform plug-ins the program loaded, "xcb" or "wayland". Qt also maps every
        plug-in's file for a moment to read what it is: only code mapped to run counts."""
        loaded = set()
        with open(f"/proc/{self.process.pid}/maps") as f:
            for line in f:
                fields = line.split()
                if len(fields) < 6 or "x" not in fields[1]:
                    continue
                name = os.path.basename(fields[5])
                if name.startswith("libqxcb"):
                    loaded.add("xcb")
                elif name.startswith("libqwayland"):
                    loaded.add("wayland")
        return loaded


class WaylandCase(unittest.TestCase):
    def program(self, **kwargs):
        program = WaylandProgram(**kwargs)
        self.addCleanup(program.cleanup)
        return program

    def test_platform(self):
        self.assertTrue(XWAYLAND, "run-weston started no XWayland")
        cases = [
            ("XWayland there", dict(), "xcb"),
            ("no X server", dict(x_display=""), "wayland"),
            ("-platform wayland", dict(args=("-platform", "wayland")), "wayland"),
            ("QT_QPA_PLATFORM=wayland", dict(platform="wayland"), "wayland"),
        ]
        for name, how, expected in cases:
            with self.subTest(name):
                program = self.program().start(**how)
                program.window(MAIN)
                self.assertEqual(program.platforms(), {expected})
                program.cleanup()

    def test_road(self):
        for platform, x_display in (("xcb", XWAYLAND), ("wayland", "")):
            with self.subTest(platform):
                self.road(x_display, platform)

    def road(self, x_display, platform):
        program = self.program().start(x_display)
        program.window(MAIN)
        self.assertEqual(program.platforms(), {platform})
        type_text("ann")
        key("Tab", "Tab")
        type_text("lee")
        key("alt+z")
        sign = program.window(SIGN)
        self.assertEqual(find(sign, "label", name_starts="Your sign: ").name,
                         "Your sign: The Birch Tree")  # 1 January, the lists' first entries
        key("alt+p")
        program.window(REPORT)
        key("Escape")
        program.window(SIGN)
        key("alt+f")
        # On Wayland the menu opens once weston has placed it; a key sooner goes to the window.
        wait_until(lambda: is_showing(find(sign, "menu item", "Exit")), what="the File menu")
        key("x")
        program.window(EXIT_SCREEN, active=False)
        wait_until(lambda: [w.name for w in program.windows()] == [EXIT_SCREEN],
                   what="the exit screen alone")

        second = self.program(runtime=program.runtime).start(x_display)
        _, text = second.message()
        self.assertEqual(text, "Application is already running")
        key("Return")
        self.assertEqual(second.wait_exit(), 0)
        self.assertIsNone(program.process.poll())

        # Weston gives the keyboard to no window when the box goes, where a person clicks Exit;
        # it is pressed here as a screen reader presses it.
        screen = program.window(EXIT_SCREEN, active=False)
        find(screen, "push button", "Exit").queryAction().doAction(0)
        self.assertEqual(program.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main()
