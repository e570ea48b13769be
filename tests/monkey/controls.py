#!/usr/bin/python3
"""Lists the controls a running program shows, as the accessibility bus
(AT-SPI) tells them: one line per control, "role<TAB>x<TAB>y<TAB>width<TAB>height",
in screen coordinates. The random user aims at them.

Usage: controls.py PID
"""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

AIMED_ROLES = {
    "push button", "toggle button", "check box", "radio button", "entry", "text",
    "password text", "spin button", "slider", "combo box", "table cell", "list item",
    "menu item", "check menu item", "radio menu item", "page tab", "link", "scroll bar",
}


def application(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def walk(node, depth, out):
    if depth > 60:
        return
    try:
        role = node.get_role_name()
        showing = node.get_state_set().contains(Atspi.StateType.SHOWING)
    except gi.repository.GLib.Error:
        return
    if showing and role in AIMED_ROLES:
        extents = node.get_extents(Atspi.CoordType.SCREEN)
        if extents.width > 1 and extents.height > 1:
            out.append((role, extents.x, extents.y, extents.width, extents.height))
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            walk(child, depth + 1, out)


def main():
    app = application(int(sys.argv[1]))
    if app is None:
        return 1
    out = []
    walk(app, 0, out)
    for control in out:
        print("%s\t%d\t%d\t%d\t%d" % control)
    return 0


if __name__ == "__main__":
    sys.exit(main())
