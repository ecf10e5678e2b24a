# SPDX-FileCopyrightText: 2026 sortgrowth developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Reads the running program as a screen reader does, through AT-SPI, while
# driving it with the real keyboard and mouse (xdotool): the roles of the
# window and the charts, the count field's value and range, the growth
# chart's summary and table after a sweep to 300 (every cell against the
# copied data, as spoken), the chart's menu opening on its first entry, the
# focus event that Right on the chart sends, and the About box opened from
# the chart's menu by a burst of keys keeping the focus.
# On a screen too small for the controls, they sit in a scroll area, and the
# same holds there.
#
# It listens before it starts the program, as a screen reader runs before the
# programs it reads: a program's accessibility bridge asks which events are
# listened for as it starts, and later hears of new listeners by a signal; a
# listener that came while a slow bridge was starting (seen under the
# sanitizers on a busy machine) was never told of, and no event reached it.
# Usage: atspi.py PROGRAM [SCALE designed|scrolled]   (DISPLAY, the session
# bus and the program's environment set)
import atexit
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM = sys.argv[1]
SCALE = int(sys.argv[2]) if len(sys.argv) > 2 else 1
SCROLLED = len(sys.argv) > 3 and sys.argv[3] == "scrolled"
EVENTS = []


def fail(message):
    print(f"atspi: {message}")
    sys.exit(1)


def pump(seconds):
    """Runs the event loop for a while, so that events reach EVENTS."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def within(seconds, check, what):
    """Polls check until it returns a true value, pumping events meanwhile."""
    end = time.monotonic() + seconds
    while True:
        value = check()
        if value:
            return value
        if time.monotonic() > end:
            fail(f"{what} (after {seconds} s)")
        pump(0.1)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for k in range(desktop.childCount):
        app = desktop.getChildAtIndex(k)
        if app is not None and app.get_process_id() == PID:
            return app
    return None


def children(node):
    return [node.getChildAtIndex(k) for k in range(node.childCount)]


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "30", *keys], check=True)


def on_event(event):
    EVENTS.append((event.type, event.source, event.detail1, event.any_data))


pyatspi.Registry.registerEventListener(
    on_event, "object:state-changed:focused", "object:state-changed:selected",
    "object:selection-changed", "focus:", "object:property-change:accessible-description")

process = subprocess.Popen([PROGRAM])
atexit.register(process.kill)
PID = process.pid


def shown():
    if process.poll() is not None:
        fail(f"the program ended before its window appeared (exit status {process.returncode})")
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Form1$"],
                          capture_output=True).returncode == 0


within(60, shown, "the window did not appear")
app = within(60, application, "the program is not on the accessibility bus")
window = within(10, lambda: next(iter(children(app)), None), "the program has no window")
if window.getRoleName() != "frame" or window.name != "Form1":
    fail(f"the window reads as {window.getRoleName()} '{window.name}', not frame 'Form1'")



def holders(node):
    """The objects between the window and node."""
    found = []
    node = node.parent
    while node is not None and node != window:
        found.append(node.getRoleName())
        node = node.parent
    return found


# The controls, the window's own or in the fillers of a scroll area (Qt
# gives a scroll area and its viewport the role of a filler).
controls = {}
fillers = children(window)
while fillers:
    node = fillers.pop()
    controls[node.name] = node
    if node.getRoleName() == "filler":
        fillers.extend(children(node))
chart = controls.get("Growth chart, n log2 n and moves")
second = controls.get("Second chart, unused")
field = controls.get("Element count")
if chart is None or second is None or field is None:
    fail(f"missing controls among {sorted(controls)}")
for c in (chart, second):
    if c.getRoleName() != "table":
        fail(f"'{c.name}' reads as {c.getRoleName()}, not table")
between = holders(field)
if bool(between) != SCROLLED or any(role != "filler" for role in between):
    fail(f"between the window and the count field: {between}, on a screen where the controls "
         f"are {'scrolled' if SCROLLED else 'as designed'}")
print(f"atspi: window frame '{window.name}'; the charts read as tables; between the window "
      f"and the controls: {between or 'nothing'}")

value = field.queryValue()
if (value.currentValue, value.minimumValue, value.maximumValue, value.minimumIncrement) != (
        10, 1, 1000000, 1):
    fail(f"the count field reads {value.currentValue} in {value.minimumValue}.."
         f"{value.maximumValue} by {value.minimumIncrement}")
empty = chart.description
if "No data" not in empty:
    fail(f"the empty chart's summary is '{empty}'")
print(f"atspi: count field 10 in 1..1000000 by 1; empty chart: '{empty}'")

# Type 300 into the count field and sweep (Ctrl+3), as a person would.
xid = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Form1$"],
                     capture_output=True, text=True, check=True).stdout.split()[0]
geometry = dict(line.split("=") for line in subprocess.run(
    ["xdotool", "getwindowgeometry", "--shell", xid],
    capture_output=True, text=True, check=True).stdout.split())
left, top = int(geometry["X"]), int(geometry["Y"])
# The count field's designed place at 96 dpi, as the window lays it out (at
# 9/8, its 8 pt as 9 pt).
def laid_out(designed):
    return SCALE * ((designed * 9 + 4) // 8)
subprocess.run(["xdotool", "mousemove", str(left + laid_out(180)), str(top + laid_out(119)),
                "click", "1"], check=True)
key("ctrl+a")
subprocess.run(["xdotool", "type", "300"], check=True)
within(10, lambda: field.queryValue().currentValue == 300, "the count field did not read 300")
# Its text too, where a reader reads it (a braille display shows it), the
# caret after what was typed.
text = field.queryText()
if (text.getText(0, -1), text.caretOffset) != ("300", 3):
    fail(f"the count field's text reads '{text.getText(0, -1)}', its caret at {text.caretOffset}")
print("atspi: the count field's text reads 300, its caret after it")
EVENTS.clear()
started = time.monotonic()
key("ctrl+3")
SUMMARY = ("n from 1 to 300. At n 300, 2488 moves, n log2 n 2468.6. Moves are never below "
           "n log2 n. They are equal at powers of two. At most 5.2 percent above, at n 3.")
# A sweep to 300 takes a fraction of a second, but under the sanitizers on a
# busy machine it was seen to take 15 s and more.
# The summary, then where the keys and help are.
within(90, lambda: chart.description == SUMMARY + " F1 for keys and help.",
       f"the summary is '{chart.description}'")
if second.description != "This chart stays empty. The sweep draws in the chart above.":
    fail(f"the second chart's description is '{second.description}'")
swept = time.monotonic() - started
pump(1.5)  # the last announcement comes within a second of the last change
told = [e for e in EVENTS if e[0].startswith("object:property-change:accessible-description")
        and e[1] == chart]
if not told:
    fail("no description change reached the bus for the sweep")
# At most one a second, and one more at the end.
if len(told) > 2 + int(swept):
    fail(f"{len(told)} announcements for a sweep of {swept:.1f} s")
print(f"atspi: summary after the sweep: '{SUMMARY}' ({len(told)} announcements)")

# The table against the copied data: the chart's menu, "Copy data", by keyboard.
table = chart.queryTable()
if (table.nRows, table.nColumns) != (300, 3):
    fail(f"the table has {table.nRows} rows and {table.nColumns} columns")
headers = [table.getColumnDescription(c) for c in range(3)]
if headers != ["n", "n log2 n", "moves"]:
    fail(f"the columns are {headers}")
key("Tab")  # from the count field to the chart
within(10, lambda: chart.getState().contains(pyatspi.STATE_FOCUSED), "the chart has no focus")
EVENTS.clear()
key("shift+F10")


def menu_entry(last=False):
    """The first (or last) menu entry that took the focus since the events were cleared."""
    found = None
    for kind, source, detail, _ in EVENTS:
        if kind == "object:state-changed:focused" and detail == 1 and source is not None \
                and source.getRoleName() == "menu item":
            found = source.name
            if not last:
                return found
    return found


first = within(10, menu_entry, "the menu opened on no entry")
if first != "Show the ratio of moves to n log2 n":
    fail(f"the menu opened on '{first}'")
# Down past the replay's and the sound's entries to "Copy data".
for _ in range(8):
    EVENTS.clear()
    key("Down")
    if within(10, lambda: menu_entry(last=True), "Down moved to no entry") == "Copy data":
        break
else:
    fail("Down never reached 'Copy data'")
key("Return")


def copied():
    out = subprocess.run(["xclip", "-selection", "clipboard", "-o"], capture_output=True,
                         text=True)
    return out.stdout if out.returncode == 0 and out.stdout.startswith("n\t") else None


lines = within(10, copied, "Copy data put nothing on the clipboard").splitlines()
if len(lines) != 301:
    fail(f"the copied data has {len(lines)} lines")


def spoken(figure):
    """A figure as the table's cells give it: whole, or to two decimals
    without the zeros the rounding leaves at the end."""
    value = float(figure)
    if value == int(value):
        return figure
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


for row, line in enumerate(lines[1:]):
    cells = [spoken(cell) for cell in line.split("\t")]
    shown = [table.getAccessibleAt(row, c).name for c in range(3)]
    if shown != cells:
        fail(f"row {row}: the table reads {shown}, the data {cells}")
print("atspi: the table's 300 rows match the copied data, cell for cell")

# Right on the focused chart moves the marker: the reader hears the next row.
key("Home")
pump(0.5)
EVENTS.clear()
key("Right")


def heard_next_row():
    for kind, source, detail, _ in EVENTS:
        if kind in ("focus:", "object:state-changed:focused", "object:state-changed:selected") \
                and detail in (0, 1) and source is not None and source.getRoleName() == "table cell":
            # The column headers come first among the table's children.
            if source.getIndexInParent() == 3 * (1 + 1) + 2:
                return source
    return None


cell = within(10, heard_next_row, f"no focus or selection event named the next row: {EVENTS}")
row = table.getRowDescription(1)
if (cell.name, row) != ("2", "n 2, n log2 n 2, moves 2"):
    fail(f"the next row's moves cell reads '{cell.name}', its row '{row}'")
print(f"atspi: Right sent {sorted({e[0] for e in EVENTS})} on the cell '{cell.name}', "
      f"row '{row}'")

# The About box from the chart's menu by keys as fast as xdotool types them
# (Shift+F10, Up, Return in one burst, faster than the menu takes the focus
# on a busy machine): it opens on Close, Tab goes round its buttons, and no
# menu entry takes the focus meanwhile.
def focused_since(name, start=0):
    """The place among EVENTS after the first focus event on name from start, or None."""
    for k in range(start, len(EVENTS)):
        kind, source, detail, _ = EVENTS[k]
        if kind == "object:state-changed:focused" and detail == 1 and source is not None \
                and source.name == name:
            return k + 1
    return None


EVENTS.clear()
key("shift+F10", "Up", "Return")
opened = within(10, lambda: focused_since("Close"), "the About box did not open on Close")
at = opened
for name in ("Licence", "About Qt", "Close"):
    key("Tab")
    at = within(10, lambda: focused_since(name, at), f"Tab in the About box did not reach {name}")
stray = [source.name for kind, source, detail, _ in EVENTS[opened:]
         if kind == "object:state-changed:focused" and detail == 1 and source is not None
         and source.getRoleName() == "menu item"]
if stray:
    fail(f"menu entries took the focus while the About box was open: {stray}")
key("Escape")
print("atspi: the About box from the chart's menu kept the focus")
print("atspi: passed")
