#!/usr/bin/python3
"""Prints Kestrova's windows as a screen reader gets them over the accessibility bus.

Every object of the running program is printed with its role, its name, its description
and whether the keyboard can reach it; a line starting with "!!" is a control a user can
reach whose name is empty, has stray blanks or still holds the "&" of its caption.
--press presses buttons by their names first, as a screen-reader user would, to open a
window or a dialog; --tab then presses Tab and prints where the focus goes instead.

Needs the packages at-spi2-core, gir1.2-atspi-2.0 and python3-gi, a D-Bus session
started with the display set (the accessibility bus types the keys on that display)
and the program started with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, for example:

    export DISPLAY=:99
    dbus-run-session -- bash -c '
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 build/release/app/kestrova --home /tmp/look &
        sleep 3
        scripts/atspi-walk.py --press "Planning your Mortgage" --press Calculate
        kill $!'

Keep to one such session per display: the accessibility bus publishes its address on the
display, and a second session's programs would find the first one's bus. Without a
window manager, give the window the focus first (xdotool windowfocus) for --tab. Exits 1 when a reachable control reads badly.
"""

import argparse
import sys
import time

import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

warnings.filterwarnings("ignore", category=DeprecationWarning)

# Roles a user works with; a pane, a frame or a text label is only read.
CONTROL_ROLES = {
    Atspi.Role.PUSH_BUTTON,
    Atspi.Role.RADIO_BUTTON,
    Atspi.Role.CHECK_BOX,
    Atspi.Role.TOGGLE_BUTTON,
    Atspi.Role.COMBO_BOX,
    Atspi.Role.ENTRY,
    Atspi.Role.PASSWORD_TEXT,
    Atspi.Role.SPIN_BUTTON,
    Atspi.Role.SLIDER,
    Atspi.Role.LIST,
    Atspi.Role.TABLE,
    Atspi.Role.TREE_TABLE,
    Atspi.Role.TREE,
    Atspi.Role.TEXT,
    Atspi.Role.MENU_ITEM,
    Atspi.Role.PAGE_TAB,
    Atspi.Role.SCROLL_BAR,
}

# Parts inside a control: a table's cells and headings, a list's items.
PART_ROLES = {
    Atspi.Role.TABLE_CELL,
    Atspi.Role.TABLE_COLUMN_HEADER,
    Atspi.Role.TABLE_ROW_HEADER,
    Atspi.Role.LIST_ITEM,
    Atspi.Role.COLUMN_HEADER,
    Atspi.Role.ROW_HEADER,
}


# Controls whose items the arrow keys move among.
HOLDER_ROLES = {Atspi.Role.TABLE, Atspi.Role.TREE_TABLE, Atspi.Role.LIST, Atspi.Role.TREE}


def find_application(name, wait):
    """The program on the bus whose name holds `name`, waiting up to `wait` seconds."""
    deadline = time.monotonic() + wait
    while True:
        desktop = Atspi.get_desktop(0)
        for index in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(index)
            if app is not None and name.lower() in (app.get_name() or "").lower():
                return app
        if time.monotonic() > deadline:
            return None
        time.sleep(0.2)


def states_of(node):
    states = node.get_state_set()
    return {
        "showing": states.contains(Atspi.StateType.SHOWING),
        "focusable": states.contains(Atspi.StateType.FOCUSABLE),
        "focused": states.contains(Atspi.StateType.FOCUSED),
        "enabled": states.contains(Atspi.StateType.ENABLED),
        "modal": states.contains(Atspi.StateType.MODAL),
    }


def labelled_by(node):
    """The names of the objects that label `node` (a frame's title, a buddy label)."""
    names = []
    try:
        for relation in node.get_relation_set():
            if relation.get_relation_type() != Atspi.RelationType.LABELLED_BY:
                continue
            for index in range(relation.get_n_targets()):
                names.append(relation.get_target(index).get_name() or "")
    except GLib.Error:
        pass
    return names


def text_value(node):
    """What a text or entry shows, for the listing."""
    try:
        text = node.get_text_iface()
        if text is None:
            return None
        return text.get_text(0, min(text.get_character_count(), 60))
    except GLib.Error:
        return None


def problems_of(node, role, name, states):
    """Why a screen-reader user would stumble at `node`, if at all."""
    if role in PART_ROLES or not states["showing"]:
        return []
    reachable = states["focusable"] or role == Atspi.Role.PUSH_BUTTON
    if role not in CONTROL_ROLES or not reachable:
        return []
    problems = []
    if not name.strip():
        problems.append("no name")
    if "&" in name:
        problems.append('keeps its "&"')
    if name != " ".join(name.split()):
        problems.append("stray blanks")
    return problems


def walk(node, depth, out, found, show_parts):
    try:
        role = node.get_role()
        name = node.get_name() or ""
        description = node.get_description() or ""
        states = states_of(node)
    except GLib.Error as error:
        out.append("  " * depth + f"(unreadable: {error.message})")
        return
    if role in PART_ROLES and not show_parts:
        return
    problems = problems_of(node, role, name, states)
    flags = [key for key in ("focusable", "focused", "modal") if states[key]]
    if not states["enabled"]:
        flags.append("disabled")
    if not states["showing"]:
        flags.append("hidden")
    line = f"{'!! ' if problems else '   '}{'  ' * depth}{node.get_role_name()} \"{name}\""
    if description and description != name:
        line += f" desc=\"{description}\""
    labels = labelled_by(node)
    if labels:
        line += " labelled-by=" + ",".join(f'"{label}"' for label in labels)
    if role in (Atspi.Role.ENTRY, Atspi.Role.TEXT):
        shown = text_value(node)
        if shown:
            line += f" text=\"{shown}\""
    if flags:
        line += " [" + " ".join(flags) + "]"
    if problems:
        line += "  <- " + ", ".join(problems)
        found.append(f"{node.get_role_name()} \"{name}\": {', '.join(problems)}")
    out.append(line)
    if role == Atspi.Role.TABLE and not show_parts:
        return  # a grid's cells are many; --parts lists them
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            walk(child, depth + 1, out, found, show_parts)


def find_showing(node, name):
    """The showing, enabled push button named `name` under `node` that comes last: of a
    planner and the graph window on top of it, both with "To Printer", the graph's."""
    found = None
    try:
        if (
            node.get_role() == Atspi.Role.PUSH_BUTTON
            and (node.get_name() or "") == name
            and states_of(node)["showing"]
            and states_of(node)["enabled"]
        ):
            found = node
        for index in range(node.get_child_count()):
            child = node.get_child_at_index(index)
            if child is not None:
                found = find_showing(child, name) or found
    except GLib.Error:
        pass
    return found


def press(app, name, settle):
    """Presses the button `name`; a button opening a dialog answers only when it closes."""
    button = None
    for index in range(app.get_child_count()):
        window = app.get_child_at_index(index)
        if window is not None:
            button = find_showing(window, name) or button
    if button is None:
        sys.exit(f'no showing button "{name}"')
    Atspi.set_timeout(500, -1)
    try:
        for index in range(button.get_n_actions()):
            if button.get_action_name(index).lower() == "press":
                button.do_action(index)
                break
    except GLib.Error:
        pass  # a modal dialog opened: the press answers once it closes
    Atspi.set_timeout(-1, -1)
    time.sleep(settle)


def focused_in(node):
    """The innermost object holding the keyboard focus under `node`, if any."""
    try:
        # A grid's or a list's current item reads as focused even when the focus has
        # left it: the grid or list is the control.
        holder = node.get_role() in HOLDER_ROLES
        if holder and states_of(node)["focused"]:
            return node
        for index in range(0 if holder else node.get_child_count()):
            child = node.get_child_at_index(index)
            if child is not None and states_of(child)["showing"]:
                hit = focused_in(child)
                if hit is not None:
                    return hit
        if states_of(node)["focused"] and node.get_role() != Atspi.Role.FILLER:
            return node
    except GLib.Error:
        pass
    return None


def tab_walk(app, presses):
    """Presses Tab `presses` times and prints where the focus is after each."""
    keysym_tab = 0xFF09
    for step in range(presses + 1):
        if step > 0:
            Atspi.generate_keyboard_event(keysym_tab, None, Atspi.KeySynthType.SYM)
            time.sleep(0.3)
        focus = None
        for index in range(app.get_child_count()):
            window = app.get_child_at_index(index)
            if window is not None and states_of(window)["showing"]:
                focus = focused_in(window) or focus
        if focus is None:
            print(f"Tab {step}: (no focus)")
        else:
            print(f'Tab {step}: {focus.get_role_name()} "{focus.get_name() or ""}"')


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--app", default="kestrova", help="part of the program's name")
    parser.add_argument("--wait", type=float, default=10, help="seconds to wait for it")
    parser.add_argument("--press", action="append", default=[], metavar="NAME",
                        help="press the button of this name first (repeatable)")
    parser.add_argument("--settle", type=float, default=1.0,
                        help="seconds to wait after each press")
    parser.add_argument("--parts", action="store_true", help="list grid cells and list items")
    parser.add_argument("--tab", type=int, default=0, metavar="N",
                        help="then press Tab N times, printing where the focus goes")
    parser.add_argument("--problems", action="store_true", help="print only the problems")
    args = parser.parse_args()

    app = find_application(args.app, args.wait)
    if app is None:
        sys.exit(f'no program "{args.app}" on the accessibility bus')
    for name in args.press:
        press(app, name, args.settle)

    if args.tab:
        tab_walk(app, args.tab)
        return 0

    out, found = [], []
    for index in range(app.get_child_count()):
        window = app.get_child_at_index(index)
        if window is not None:
            walk(window, 0, out, found, args.parts)
    if not args.problems:
        print("\n".join(out))
    if found:
        print(f"{len(found)} reachable control(s) a screen reader cannot read well:")
        for problem in found:
            print("  " + problem)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
