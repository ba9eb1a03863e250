# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the real program only through the accessibility bus, as a screen
reader or a person using accessibility tools would: finds the window, walks
its tree, presses Start and cell buttons, reads the board and the message
boxes, and presses OK. The board is read against the one the model generates
for the same inputs.

Usage: screen_reader_test.py DIVLAN FIRST_BOARD
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from checks import Timeout, check, failures

COLS = ROWS = 10
MINES = 25
WAIT = 20.0

# What the program told on the bus, as (type, detail1, source), in order.
events = []


def on_event(event):
    events.append((event.type, event.detail1, event.source))


def pump():
    """Delivers the events that have arrived."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def told(since, kind, detail1, name):
    """Whether an event of that kind, with that detail, came from an object
    of that name since the index `since` of `events`."""
    for kind_seen, detail_seen, source in events[since:]:
        try:
            if kind_seen == kind and detail_seen == detail1 and source.name == name:
                return True
        except Exception:  # the source has gone since
            pass
    return False


def wait_for(what, probe, timeout=WAIT):
    """Polls `probe` until it returns something true; objects that vanish
    while being read are read again."""
    deadline = time.monotonic() + timeout
    while True:
        pump()
        try:
            value = probe()
            if value:
                return value
        except Exception:  # a stale object while the tree changes
            pass
        if time.monotonic() > deadline:
            raise Timeout(what)
        time.sleep(0.05)


def settle(quiet=0.3):
    """Delivers events until none has come for `quiet` seconds, within the
    usual deadline."""
    deadline = time.monotonic() + WAIT
    count, quiet_since = len(events), time.monotonic()
    while time.monotonic() - quiet_since < quiet and time.monotonic() < deadline:
        time.sleep(0.05)
        pump()
        if len(events) != count:
            count, quiet_since = len(events), time.monotonic()


def states(acc):
    return set(acc.getState().getStates())


def children(acc):
    return [acc.getChildAtIndex(i) for i in range(acc.childCount)]


def first(acc, predicate):
    """The first node under `acc`, depth first, that meets `predicate`;
    tables are not entered."""
    for child in children(acc):
        if child is None:
            continue
        if predicate(child):
            return child
        if child.getRole() != pyatspi.ROLE_TABLE:
            found = first(child, predicate)
            if found is not None:
                return found
    return None


def named(role, name):
    return lambda acc: acc.getRole() == role and acc.name == name


def press(acc):
    action = acc.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if not check("%s '%s' offers Press (it offers %s)" % (acc.getRoleName(), acc.name, names),
                 "Press" in names):
        return
    action.doAction(names.index("Press"))


def expected_board(first_board):
    out = subprocess.run([first_board, str(COLS), str(ROWS), str(MINES)], check=True,
                         capture_output=True, text=True).stdout
    return [line.split() for line in out.splitlines()]


def shown_text(token):
    """What an uncovered cell shows: "B" for a mine, its count, a word for 0."""
    return "пусто" if token == "0" else token


def cell_name(shown, col, row):
    """A cell's name: what it shows, then where it is."""
    return "%s, столбец %d, строка %d" % (shown, col + 1, row + 1)


def describe(acc, depth=0, lines=None):
    """The tree as lines of role, name and the states that matter here; a
    table shows its size and its first row only."""
    if lines is None:
        lines = []
    shown = [pyatspi.stateToString(s) for s in sorted(states(acc))
             if s in (pyatspi.STATE_FOCUSED, pyatspi.STATE_FOCUSABLE, pyatspi.STATE_ENABLED)]
    line = "  " * depth + "%s '%s'" % (acc.getRoleName(), acc.name)
    if acc.description:
        line += " desc='%s'" % acc.description
    lines.append(line + " [" + " ".join(shown) + "]")
    if acc.getRole() == pyatspi.ROLE_TABLE:
        table = acc.queryTable()
        lines.append("  " * (depth + 1) + "%d x %d cells; row 0:" % (table.nColumns, table.nRows))
        for col in range(table.nColumns):
            describe(table.getAccessibleAt(0, col), depth + 2, lines)
        return lines
    for child in children(acc):
        if child is not None:
            describe(child, depth + 1, lines)
    return lines


def find_application(pid):
    def probe():
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            if app is not None and app.name == "divlan" and app.get_process_id() == pid \
                    and app.childCount > 0:
                return app
        return None
    return wait_for("the application shows on the accessibility bus", probe)


def main_window(app):
    # Qt's window role reads as a frame on the accessibility bus.
    return wait_for("the main window", lambda: first(app, named(pyatspi.ROLE_FRAME, "Дивлан")))


def message_box(app, text):
    """A top-level window other than the main one that shows `text`."""
    def probe():
        for top in children(app):
            if top is not None and top.name != "Дивлан" and first(
                    top, lambda acc: acc.getRole() == pyatspi.ROLE_LABEL and acc.name == text):
                return top
        return None
    return wait_for("a message box reading '%s'" % text, probe)


def press_ok(box):
    ok = first(box, named(pyatspi.ROLE_PUSH_BUTTON, "OK"))
    if check("the box has an OK button", ok is not None):
        press(ok)


def check_parents(acc):
    """Every node below `acc` names its container as its parent, at the index
    where the container lists it; a screen reader drops a node that does not
    as gone. Tables are not entered."""
    for index, child in enumerate(children(acc)):
        where = "%s '%s'" % (child.getRoleName(), child.name)
        check("%s has its container as its parent" % where, child.parent == acc)
        check("%s knows its index %d (it says %d)" % (where, index, child.getIndexInParent()),
              child.getIndexInParent() == index)
        if child.getRole() != pyatspi.ROLE_TABLE:
            check_parents(child)


def check_layout(window):
    check("the window is a frame named Дивлан", window.getRole() == pyatspi.ROLE_FRAME)
    check_parents(window)
    top_bar, board_area, news = children(window)
    check("the window holds two panels",
          top_bar.getRole() == pyatspi.ROLE_PANEL and board_area.getRole() == pyatspi.ROLE_PANEL)
    check("and last a status bar that is never on the screen",
          news.getRole() == pyatspi.ROLE_STATUS_BAR and pyatspi.STATE_SHOWING not in states(news))
    notification = children(news)
    check("holding a notification, never on the screen either",
          [n.getRole() for n in notification] == [pyatspi.ROLE_NOTIFICATION]
          and pyatspi.STATE_SHOWING not in states(notification[0]))
    bar = children(top_bar)
    check("the top bar holds one panel", len(bar) == 1 and bar[0].getRole() == pyatspi.ROLE_PANEL)
    parameters = {(c.getRole(), c.name): c for c in children(bar[0])}
    for label in ("X", "="):
        check("the label '%s' is static text" % label, (pyatspi.ROLE_LABEL, label) in parameters)
    start = parameters.get((pyatspi.ROLE_PUSH_BUTTON, "Старт!"))
    if check("Start is a push button named Старт!", start is not None):
        check("Start is enabled and has the focus at start",
              {pyatspi.STATE_ENABLED, pyatspi.STATE_FOCUSED} <= states(start))
    fields = [c for c in children(bar[0])
              if c.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)]
    check("the fields are named for what they hold",
          [f.name for f in fields] == ["Число столбцов", "Число строк", "Число мин"])
    if len(fields) == 3:
        check("the second field shows as disabled",
              [pyatspi.STATE_ENABLED in states(f) for f in fields] == [True, False, True])
    grid = children(board_area)
    check("the board area holds the grid as a table",
          len(grid) == 1 and grid[0].getRole() == pyatspi.ROLE_TABLE)
    check("the table is named", grid[0].name == "Игровое поле")


def controls(window):
    top_bar, board_area = children(window)[:2]
    bar = children(top_bar)[0]
    start = first(bar, named(pyatspi.ROLE_PUSH_BUTTON, "Старт!"))
    fields = [c for c in children(bar) if c.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)]
    table = first(board_area, lambda acc: acc.getRole() == pyatspi.ROLE_TABLE)
    return start, fields, table


def cell(table, col, row):
    return table.queryTable().getAccessibleAt(row, col)


def covered(table, col, row):
    return cell(table, col, row).getRole() == pyatspi.ROLE_PUSH_BUTTON


def refused_start(app, start, fields):
    mines = fields[2]
    mines.queryEditableText().setTextContents("abc")
    wait_for("the mine field reads abc", lambda: mines.queryText().getText(0, -1) == "abc")
    press(start)
    box = message_box(app, "'abc' is not a valid integer value.")
    press_ok(box)
    wait_for("the error box closes", lambda: box not in children(app) or box.childCount == 0)
    check("Start stays enabled after a refused start", pyatspi.STATE_ENABLED in states(start))
    mines.queryEditableText().setTextContents(str(MINES))
    wait_for("the mine field reads 25 again",
             lambda: mines.queryText().getText(0, -1) == str(MINES))


def focused_cell(since, table, name):
    """The cell of `table` named `name` told as focused since `since`."""
    for kind, detail, source in events[since:]:
        try:
            if kind == "object:state-changed:focused" and detail == 1 and source.name == name \
                    and source.parent == table:
                return source
        except Exception:  # the source has gone since
            pass
    return None


def review(program, table, moves, board, uncovered):
    """With the grid focused, each key moves its current cell, which is told
    as focused, named for what it shows and where, at its place in the
    table."""
    table.queryComponent().grabFocus()
    wait_for("the grid focused", lambda: pyatspi.STATE_FOCUSED in states(table))
    subprocess.run(["xdotool", "search", "--sync", "--pid", str(program.pid), "--name", "Дивлан",
                    "windowfocus", "--sync"], check=True)
    for keys, (col, row) in moves:
        shown = shown_text(board[row][col]) if (col, row) in uncovered else "закрыта"
        name = cell_name(shown, col, row)
        key = " ".join(keys)
        since = len(events)
        subprocess.run(["xdotool", "key", "--delay", "40"] + keys, check=True)
        source = wait_for("%s tells the cell '%s' as focused" % (key, name),
                          lambda: focused_cell(since, table, name))
        check("%s: the cell told is at index %d (it is at %d)"
              % (key, row * COLS + col, source.getIndexInParent()),
              source.getIndexInParent() == row * COLS + col)
        check("%s: the cell told is showing" % key, pyatspi.STATE_SHOWING in states(source))


def play(app, window, board, program):
    start, fields, table = controls(window)
    press(start)
    wait_for("Start covers the board", lambda: covered(table, COLS - 1, ROWS - 1))
    news = children(children(window)[2])[0]
    new_game = "Новая игра: поле %d на %d, число мин %d." % (COLS, ROWS, MINES)
    check("the new game is told as the text of the news", wait_for(
        "the news of the new game",
        lambda: [(c.getRole(), c.name) for c in children(news)]
        == [(pyatspi.ROLE_LABEL, new_game)]))
    check("Start is disabled during a game",
          wait_for("Start disabled", lambda: pyatspi.STATE_ENABLED not in states(start)))
    grid = table.queryTable()
    check("the table has the board's size", (grid.nColumns, grid.nRows) == (COLS, ROWS))
    print("during the game:\n" + "\n".join(describe(window)), flush=True)

    cells = [(c, r) for r in range(ROWS) for c in range(COLS)]
    empty = next(p for p in cells if board[p[1]][p[0]] == "0")
    count = next(p for p in cells if board[p[1]][p[0]] not in ("0", "B"))
    # Low on the board, so that the message box does not cover it.
    mine = next(p for p in reversed(cells) if board[p[1]][p[0]] == "B")

    button = cell(table, *empty)
    name = cell_name("закрыта", *empty)
    check("a covered cell is a push button named '%s' (it is '%s')" % (name, button.name),
          button.getRole() == pyatspi.ROLE_PUSH_BUTTON and button.name == name)
    check("a cell button is focusable", pyatspi.STATE_FOCUSABLE in states(button))
    since = len(events)
    button.queryComponent().grabFocus()
    check("a cell button given the focus shows it",
          wait_for("the cell button focused", lambda: pyatspi.STATE_FOCUSED in states(button)))
    check("the focus is told of the cell button", wait_for(
        "a focus event of the cell button",
        lambda: told(since, "object:state-changed:focused", 1, name)))
    check("Start has lost the focus", pyatspi.STATE_FOCUSED not in states(start))

    press(button)
    uncovered = wait_for("the empty cell uncovered", lambda: not covered(table, *empty)
                         and cell(table, *empty))
    check("an uncovered empty cell reads a word (it reads '%s')" % uncovered.name,
          uncovered.name == cell_name("пусто", *empty))
    neighbour = (empty[0] + 1, empty[1]) if empty[0] + 1 < COLS else (empty[0] - 1, empty[1])
    check("its neighbour stays covered", covered(table, *neighbour))

    press(cell(table, *count))
    counted = wait_for("the counted cell uncovered",
                       lambda: not covered(table, *count) and cell(table, *count))
    check("an uncovered count reads its number",
          counted.name == cell_name(board[count[1]][count[0]], *count))
    def to(col, row):
        return ["ctrl+Home"] + ["Down"] * row + ["Right"] * col
    review(program, table, [(["End"], (COLS - 1, 0)), (to(*empty), empty), (to(*count), count),
                            (["ctrl+End"], (COLS - 1, ROWS - 1)), (["Page_Up"], (COLS - 1, 0))],
           board, [empty, count])

    # A screen reader that has read the whole board knows every button.
    for c, r in cells:
        cell(table, c, r).name
    # Pressed where it has the focus, the button takes the focus with it.
    cell(table, *mine).queryComponent().grabFocus()
    press(cell(table, *mine))
    box = message_box(app, "Вы проиграли!")
    check("the loss is told in a box of its own", box is not None)
    since = len(events)
    press_ok(box)

    wait_for("every cell uncovered", lambda: not any(covered(table, c, r) for c, r in cells))
    wait_for("Start enabled again is told",
             lambda: told(since, "object:state-changed:enabled", 1, "Старт!"))
    wait_for("the focus in the first field is told",
             lambda: told(since, "object:state-changed:focused", 1, "Число столбцов"))
    settle()
    print("the loss was told in %d events" % (len(events) - since), flush=True)
    # One by one, the 100 buttons that went would be told in 200 events or more.
    check("the uncovered board is told in a few events, not one by cell (%d events)"
          % (len(events) - since), len(events) - since < 50)
    for c, r in cells:
        acc = cell(table, c, r)
        want = cell_name("B, проигрыш" if (c, r) == mine else shown_text(board[r][c]), c, r)
        check("cell (%d, %d) reads '%s' (it reads '%s')" % (c, r, want, acc.name),
              acc.name == want)
    check("hidden buttons leave the tree",
          [child.getRole() for child in children(children(window)[1])] == [pyatspi.ROLE_TABLE])
    wait_for("the focus lands on the first field",
             lambda: pyatspi.STATE_FOCUSED in states(fields[0]))
    check("Start is enabled after the loss", pyatspi.STATE_ENABLED in states(start))


def main():
    exe, first_board = sys.argv[1:3]
    board = expected_board(first_board)
    pyatspi.Registry.registerEventListener(
        on_event, "object:state-changed", "object:children-changed", "focus:")
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([exe], env=env)
    try:
        app = find_application(program.pid)
        window = main_window(app)
        print("\n".join(describe(window)), flush=True)
        check_layout(window)
        start, fields, _ = controls(window)
        refused_start(app, start, fields)
        play(app, window, board, program)
        print("after the loss:\n" + "\n".join(describe(window)), flush=True)
    except Timeout as timeout:
        check("in time: " + str(timeout), False)
    finally:
        program.terminate()
        program.wait(timeout=10)
    print("a11y: %d failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
