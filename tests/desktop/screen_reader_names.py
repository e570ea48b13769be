#!/usr/bin/python3
"""Reads the main window of a running Huevane the way a screen reader does, over
the accessibility bus (AT-SPI), and lists every push button, label and table it
shows with the name it is read by. Fails when one of them has no name, or when
any of them, shown or hidden, is read by an internal object name (a design name
such as "SpeedButton1").

Usage: screen_reader_names.py PID [SECONDS]
"""
import re
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

CHECKED_ROLES = {"push button", "toggle button", "label", "table"}
# The pages' own content is the pages' business, not the window's.
PAGE_ROLES = {"document web", "document frame"}
OBJECT_NAME = re.compile(r"^[A-Za-z_]+[0-9]+$")


def application(pid, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.2)
    return None


def walk(node, found):
    try:
        role = node.get_role_name()
        states = node.get_state_set()
    except gi.repository.GLib.Error:
        return
    showing = states.contains(Atspi.StateType.SHOWING) or role in ("application", "frame")
    if role in CHECKED_ROLES:
        found.append((role, node.get_name() or "", showing))
    if role in PAGE_ROLES:
        return
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            walk(child, found)


def main():
    pid = int(sys.argv[1])
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 20
    app = application(pid, seconds)
    if app is None:
        print("the program is not on the accessibility bus")
        return 1
    found = []
    walk(app, found)
    failures = 0
    for role, name, showing in found:
        wrong = (showing and not name.strip()) or OBJECT_NAME.match(name)
        failures += bool(wrong)
        print("%s\t%s\t%s%s" % ("WRONG" if wrong else "ok", role, name,
                                 "" if showing else "\t(hidden)"))
    roles = [role for role, _, showing in found if showing]
    if roles.count("table") < 2 or roles.count("push button") < 2 or roles.count("label") < 2:
        print("too few controls read: %d" % len(found))
        return 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
