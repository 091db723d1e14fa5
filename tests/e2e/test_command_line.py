"""The command line, as packaging checks and people in a terminal use it: --help and --version
print and end at once, with no display and before the program touches its lock or settings; an
unknown option is refused in one line."""

import os
import subprocess
import tempfile
import unittest

from desktop import PROGRAM


class CommandLineCase(unittest.TestCase):
    def run_program(self, *arguments):
        home = tempfile.mkdtemp(prefix="zuduze-home.")
        runtime = tempfile.mkdtemp(prefix="zuduze-run.")
        os.chmod(runtime, 0o700)
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": home,
               "XDG_RUNTIME_DIR": runtime, "XDG_CONFIG_HOME": os.path.join(home, ".config"),
               "LC_ALL": "C.UTF-8"}  # no DISPLAY: nothing may need one
        try:
            result = subprocess.run([PROGRAM, *arguments], env=env, stdin=subprocess.DEVNULL,
                                    capture_output=True, text=True, timeout=30)
        finally:
            left = [os.path.join(folder, name) for folder in (home, runtime)
                    for name in os.listdir(folder)]
            subprocess.run(["rm", "-rf", home, runtime], check=True)
        return result, left

    def test_version(self):
        for option in ("--version", "-v"):
            with self.subTest(option=option):
                result, left = self.run_program(option)
                self.assertEqual((result.returncode, result.stdout, result.stderr),
                                 (0, "zuduze-ridavaviz 2.05\n", ""))
                self.assertEqual(left, [])  # no lock, no settings

    def test_help(self):
        for option in ("--help", "-h"):
            with self.subTest(option=option):
                result, left = self.run_program(option)
                self.assertEqual(result.returncode, 0)
                lines = result.stdout.splitlines()
                self.assertEqual(lines[0], f"Usage: {PROGRAM} [options]")
                self.assertEqual(lines[1], "Orvath Zuduze Ridavaviz: find your tree sign from "
                                           "your birthday.")
                self.assertTrue(any(line.split()[:2] == ["-v,", "--version"] for line in lines))
                self.assertEqual(left, [])

    def test_unknown_option(self):
        for option, name in (("--bogus", "bogus"), ("-x", "x"), ("--version=2", "version")):
            with self.subTest(option=option):
                result, left = self.run_program(option)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, "")
                self.assertEqual(result.stderr.splitlines(), [result.stderr.rstrip("\n")])
                self.assertIn(name, result.stderr)
                self.assertTrue(result.stderr.startswith("zuduze-ridavaviz: "))
                self.assertEqual(left, [])


if __name__ == "__main__":
    unittest.main()
