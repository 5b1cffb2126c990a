"""Reads the running program through AT-SPI as a screen reader does, and checks
what it finds: a name and a description for every field and read-out, the
culture area as one picture that says what it shows, the nutrient bar's value
and the Start button's key. Then it presses Start through AT-SPI and checks
that the culture's description follows the run. Given a display size in
percent, it also checks that the windows drawn at that size are found once,
as windows, the hidden ones not showing, and that a button's rectangle is
the one drawn on the screen.
Usage: atspi_check.py [percent]"""
import re
import sys
import time

import pyatspi

CULTURE = re.compile(r"^(no bacteria|1 bacterium|\d+ bacteria) shown, nutrient \d+ % left$")


def find_application(name, seconds=20):
    end = time.time() + seconds
    while time.time() < end:
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == name:
                return application
        time.sleep(0.2)
    return None


def every_node(node, found):
    found.append(node)
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            every_node(child, found)
    return found


def with_role(nodes, role):
    return [n for n in nodes if n.getRoleName() == role]


failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


percent = int(sys.argv[1]) if len(sys.argv) > 1 else 100
application = find_application("kelvox")
if application is None:
    sys.exit("the program did not show up on the accessibility bus")
nodes = every_node(application, [])
print(f"{len(nodes)} accessible elements")
check(len(nodes) < 150, f"{len(nodes)} elements: the culture's pictures are listed")

texts = with_role(nodes, "text")
check(len(texts) == 12, f"{len(texts)} text fields, expected 8 fields and 4 read-outs")
for text in texts:
    check(text.name != "", "a text field without a name")
    check(text.description != "", f"'{text.name}' has no description")
units = {t.name: t.description for t in texts}
check(units.get("Initial biomass", "").endswith("in g/l"), "Initial biomass without its unit")
check(units.get("Maximal growth rate", "").endswith("per hour"), "growth rate without its unit")

images = with_role(nodes, "image")
check(len(images) == 1, f"{len(images)} images, expected the culture alone")
culture = images[0] if images else None
if culture is not None:
    check(culture.name == "Culture", f"the culture is called '{culture.name}'")
    check(CULTURE.match(culture.description) is not None,
          f"culture description '{culture.description}'")

bars = [b for b in with_role(nodes, "progress bar") if b.name == "Nutrient"]
check(len(bars) == 1, "no nutrient bar")
if bars:
    check(bars[0].queryValue().currentValue == 100, "the full nutrient bar is not at 100")

starts = [b for b in with_role(nodes, "push button") if b.name == "Start"]
check(len(starts) == 1, f"{len(starts)} Start buttons, expected one")



def windows_showing():
    """The application's windows, each a window to a screen reader: the names
    of those showing. A hidden window and its controls are not showing."""
    windows = [application.getChildAtIndex(i) for i in range(application.childCount)]
    names = []
    for window in windows:
        check(window.getRoleName() == "frame", f"window '{window.name}' is a {window.getRoleName()}")
        if window.getState().contains(pyatspi.STATE_SHOWING):
            names.append(window.name)
            continue
        shown = [n for n in every_node(window, []) if n.getState().contains(pyatspi.STATE_SHOWING)
                 and n.getRoleName() == "push button"]
        check(not shown, f"{len(shown)} buttons of the hidden window '{window.name}' are showing")
    return names


check(windows_showing() == ["Bacteria growth"], f"windows showing: {windows_showing()}")

# Start is designed 94 x 31 pixels; drawn scaled, its rectangle is scaled too.
if starts:
    extents = starts[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    for length, designed in ((extents.width, 94), (extents.height, 31)):
        check(abs(length - designed * percent / 100) <= 1,
              f"Start is {extents.width} x {extents.height} at {percent} %")
if starts and culture is not None:
    action = starts[0].queryAction()
    check(action.getKeyBinding(0) == "Alt+S", f"Start's key is '{action.getKeyBinding(0)}'")
    action.doAction(0)
    shown = ""
    for _ in range(50):
        shown = culture.description
        if not shown.startswith("no bacteria"):
            break
        time.sleep(0.1)
    print(f"after Start: {shown}")
    check(CULTURE.match(shown) is not None and not shown.startswith("no bacteria"),
          f"after Start the culture says '{shown}'")

# The graph opens as a window of its own name, the main window still showing.
graphs = [b for b in with_role(nodes, "push button") if b.name == "Graph"]
check(len(graphs) == 1, f"{len(graphs)} Graph buttons, expected one")
if graphs:
    graphs[0].queryAction().doAction(0)
    for _ in range(50):
        if "Bacteria growth, graph" in windows_showing():
            break
        time.sleep(0.1)
    check(sorted(windows_showing()) == ["Bacteria growth", "Bacteria growth, graph"],
          f"after Graph the windows showing are {windows_showing()}")

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
