"""Drives the built program in the private desktop of run-session: starts it with its own home
and runtime folders, presses keys and clicks with xdotool, and reads the windows back through
AT-SPI, the way a screen reader sees them. A fake browser records every address opened."""

import os
import shutil
import signal
import stat
import subprocess
import tempfile
import time

import pyatspi

PROGRAM = os.environ.get("ZUDUZE_PROGRAM", "")
APP_TITLE = "Orvath Zuduze Ridavaviz"


def wait_until(predicate, timeout=15.0, what="a condition"):
    """Polls `predicate` until it returns something true; AT-SPI may fail while windows change."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            result = predicate()
            if result:
                return result
        except Exception as error:  # the tree changed under us: look again
            last_error = error
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}" + (f" ({last_error})" if last_error else ""))
        time.sleep(0.05)


def role(acc):
    return acc.getRoleName()


def text_of(acc):
    """The text a control holds (text boxes), else its name (labels, buttons)."""
    try:
        return acc.queryText().getText(0, -1)
    except NotImplementedError:
        return acc.name


def is_showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def is_active(acc):
    return acc.getState().contains(pyatspi.STATE_ACTIVE)


def is_focused(acc):
    return acc.getState().contains(pyatspi.STATE_FOCUSED)


def xprop(*args):
    return subprocess.run(["xprop", *args], capture_output=True, text=True, check=True).stdout


def wm_active_window():
    """The window the window manager has made active, the one its own keys (Alt+F4) act on, as
    (process id, x, y, width, height) of the window's inside; None while there is none."""
    window = xprop("-root", "_NET_ACTIVE_WINDOW").partition("#")[2].split(",")[0].strip()
    if not window or int(window, 16) == 0:
        return None
    pid = xprop("-id", window, "_NET_WM_PID").partition("=")[2].strip()
    info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True,
                          check=True).stdout
    fields = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
    return (int(pid) if pid else None, *(int(fields[name]) for name in (
        "Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")))


def descendants(acc, skip_lists=True):
    """Every control under `acc`, depth first; the long item lists of drop-down lists are skipped."""
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        if skip_lists and role(child) == "list" and role(acc) == "combo box":
            continue
        yield from descendants(child, skip_lists)


def find(root, role_name=None, name=None, name_starts=None):
    for acc in descendants(root):
        if role_name and role(acc) != role_name:
            continue
        if name is not None and acc.name != name:
            continue
        if name_starts is not None and not acc.name.startswith(name_starts):
            continue
        return acc
    return None


def find_all(root, role_name):
    return [acc for acc in descendants(root) if role(acc) == role_name]


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def key(*keys):
    xdotool("key", "--clearmodifiers", *keys)


def press(key_name, times):
    if times > 0:
        xdotool("key", "--clearmodifiers", "--delay", "5", "--repeat", str(times), key_name)


def type_text(text):
    xdotool("type", "--clearmodifiers", "--delay", "30", text)


def click(acc, button=1):
    extents = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x = extents.x + extents.width // 2
    y = extents.y + extents.height // 2
    # No --sync: it waits for a movement that never comes when the pointer is already there.
    xdotool("mousemove", str(x), str(y), "click", str(button))


class Program:
    """One run of the program with a home, a runtime folder and a browser of its own."""

    def __init__(self, home=None, runtime=None):
        self.home = home or tempfile.mkdtemp(prefix="zuduze-home.")
        self.runtime = runtime or tempfile.mkdtemp(prefix="zuduze-run.")
        os.chmod(self.runtime, 0o700)
        self.browser_log = os.path.join(self.home, "browser.log")
        self.bin = os.path.join(self.home, "bin")
        os.makedirs(self.bin, exist_ok=True)
        browser = os.path.join(self.bin, "xdg-open")
        with open(browser, "w") as f:
            f.write('#!/bin/sh\nprintf "%s\\n" "$1" >> "' + self.browser_log + '"\n')
        os.chmod(browser, stat.S_IRWXU)
        self.process = None

    @property
    def settings_file(self):
        return os.path.join(self.home, ".config", "zuduze-ridavaviz", "zuduze-ridavaviz.conf")

    def write_settings(self, duration):
        os.makedirs(os.path.dirname(self.settings_file), exist_ok=True)
        with open(self.settings_file, "w") as f:
            f.write(f"[Settings]\nDuration={duration}\n")

    def read_duration(self):
        try:
            with open(self.settings_file) as f:
                for line in f:
                    if line.startswith("Duration="):
                        return line.strip().split("=", 1)[1]
        except FileNotFoundError:
            pass
        return None

    def start(self, program=None, **environment):
        """Starts the program built (or `program`, a copy of it elsewhere)."""
        env = dict(os.environ)
        # English, whatever the language of the desktop the tests run on, unless a test asks
        # for another.
        env.update(LANGUAGE="en")
        env.update(environment)
        env.update(HOME=self.home, XDG_RUNTIME_DIR=self.runtime,
                   XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                   PATH=self.bin + os.pathsep + env.get("PATH", ""), BROWSER="")
        env.pop("QT_QPA_PLATFORM", None)
        self.process = subprocess.Popen([program or PROGRAM], env=env, stdin=subprocess.DEVNULL)
        return self

    def app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == self.process.pid:
                    return app
            except Exception:
                continue
        return None

    def windows(self):
        app = self.app()
        if app is None:
            return []
        return [w for w in (app.getChildAtIndex(i) for i in range(app.childCount))
                if w is not None and is_showing(w)]

    def is_active(self, window):
        """Whether `window`, one of this program's, is active both for the program and for the
        window manager. Each learns it at its own moment, and a key pressed in between is lost:
        the program's own keys reach the window once the program has made it active, Alt+F4
        only once the window manager has. The window manager's window is told apart from the
        program's others by lying where the program says this one lies (where clicks aimed at
        its controls then land)."""
        if not is_active(window):
            return False
        box = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return wm_active_window() == (self.process.pid, box.x, box.y, box.width, box.height)

    def window(self, name, timeout=30.0, active=True, role_name=None):
        """The shown window called `name` (of role `role_name`, if given); by default only once
        it is active, since keys go to the active window."""
        def shown():
            for w in self.windows():
                if (w.name == name and (role_name is None or role(w) == role_name)
                        and (not active or self.is_active(w))):
                    return w
            return None
        try:
            return wait_until(shown, timeout,
                              f"the window {name!r}" + (" to be active" if active else ""))
        except AssertionError as error:
            states = [(w.name, is_active(w)) for w in self.windows()]
            try:
                wm = wm_active_window()
            except Exception as wm_error:  # gone while we looked
                wm = wm_error
            raise AssertionError(f"{error}; windows shown (name, active): {states}; the window "
                                 f"manager's active window (process, x, y, width, height): "
                                 f"{wm}") from None

    def message(self, timeout=15.0):
        """The message box that is up and active, as (box, its text)."""
        def up():
            for w in self.windows():
                if role(w) in ("alert", "dialog") and w.name == APP_TITLE and self.is_active(w):
                    labels = [text_of(a) for a in find_all(w, "label") if text_of(a)]
                    if labels:
                        return w, "\n".join(labels)
            return None
        return wait_until(up, timeout, "an active message box")

    def no_message(self, timeout=15.0):
        wait_until(lambda: not any(role(w) in ("alert", "dialog") and w.name == APP_TITLE
                                   for w in self.windows()), timeout, "the message box to close")

    def opened(self):
        try:
            with open(self.browser_log) as f:
                return [line.rstrip("\n") for line in f]
        except FileNotFoundError:
            return []

    def wait_opened(self, count, timeout=15.0):
        return wait_until(lambda: len(self.opened()) >= count and self.opened(), timeout,
                          f"{count} addresses in the browser")

    def wait_exit(self, timeout=15.0):
        return self.process.wait(timeout)

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.send_signal(signal.SIGKILL)
            self.process.wait(10)

    def cleanup(self):
        self.stop()
        shutil.rmtree(self.home, ignore_errors=True)
        shutil.rmtree(self.runtime, ignore_errors=True)
