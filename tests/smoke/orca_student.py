"""A blind student's first lesson with Orca. Presses the keys a student
presses, with xdotool, and checks after each step what Orca said, read from
the lines "SPEECH OUTPUT: '...'" of its log: the fields by name with their
whole values and units, the run as it starts, pauses, goes on and ends, the
read-outs on demand, the graph's description, the help read line by line, an
invalid value and a sample file.
Usage: orca_student.py <Orca's log> <help2.txt> <sample file>"""
import os
import re
import subprocess
import sys
import time

log_path, help_path, sample_path = sys.argv[1:4]
# Each line at once: a lesson cut short by its time limit still shows how far
# it got.
sys.stdout.reconfigure(line_buffering=True)
# An utterance may span lines; its end is the quote before the voice.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\S+)? ?\{[^\n]*\}$", re.S | re.M)
failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message)


class Speech:
    """What Orca said since the last mark."""

    def __init__(self, path):
        self.path = path
        self.offset = 0

    def mark(self):
        self.offset = os.path.getsize(self.path)

    def said(self):
        with open(self.path, encoding="utf-8", errors="replace") as log:
            log.seek(self.offset)
            text = log.read()
        return [m.group(1) for m in SPOKEN.finditer(text)]

    def wait_for(self, pattern, seconds=10):
        """The first line said since the mark that matches, within `seconds`."""
        expression = re.compile(pattern)
        end = time.time() + seconds
        while True:
            for line in self.said():
                found = expression.search(line)
                if found:
                    return found
            if time.time() > end:
                return None
            time.sleep(0.1)


speech = Speech(log_path)


def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        time.sleep(0.3)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "50", text], check=True)


# Outside the steps that open the menus, Alt with a button's key (Alt+S) must
# not take the keyboard to the menu bar, which Orca would announce as "File".
MENU_BAR = re.compile(r"^File\.$")
# Orca says this where the focus is nowhere.
LOST = re.compile(r"Could not find current location")


def step(what, pressed, *patterns, seconds=10):
    """Presses `pressed` and waits for each pattern in turn; the matches.
    Only a step that opens the menus may hear of the menu bar."""
    speech.mark()
    pressed()
    found = []
    for pattern in patterns:
        match = speech.wait_for(pattern, seconds)
        if match is None:
            fail(f"{what}: Orca did not say /{pattern}/; it said {speech.said()}")
            return None
        found.append(match)
    menus = any(pattern == r"^File\.$" for pattern in patterns)
    if not menus and any(MENU_BAR.search(line) for line in speech.said()):
        fail(f"{what}: the menu bar took the keyboard; Orca said {speech.said()}")
        return None
    if any(LOST.search(line) for line in speech.said()):
        fail(f"{what}: the focus was lost; Orca said {speech.said()}")
        return None
    print(f"ok: {what}")
    return found


def unheard(what, pressed, pattern, seconds=2):
    """Presses `pressed` and listens for `seconds`: Orca must not say `pattern`."""
    speech.mark()
    pressed()
    if speech.wait_for(pattern, seconds) is not None:
        fail(f"{what}: Orca said /{pattern}/; it said {speech.said()}")
    else:
        print(f"ok: {what}")


def window_of(title):
    for _ in range(100):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[0]
        time.sleep(0.1)
    sys.exit(f"no window titled {title}")


# No window manager runs on the test's X server: the window gets the keyboard
# as a window manager would give it.
main = window_of("^Bacteria growth$")
step("the window opens", lambda: subprocess.run(["xdotool", "windowfocus", "--sync", main]),
     r"^Bacteria growth frame\.$", r"^Start push button\.$")

# Pause cannot be used before a run, but the student hears that it is there.
GREYED_PAUSE = r"^Pause push button grayed\.$"
step("Tab reaches Pause, unavailable before a run", lambda: keys("Tab"), GREYED_PAUSE)
unheard("Space and Alt+P on the unavailable Pause do nothing", lambda: keys("space", "alt+p"),
        r"Paused|Resumed|Run started")
step("Tab reaches Graph", lambda: keys("Tab"), r"^Graph push button\.$")
step("Tab reaches Samples", lambda: keys("Tab"), r"^Samples push button\.$")
# The designed start values, each spoken whole, with the field's name and unit.
FIELDS = [("Name", "Escherichia coli", "Name of the bacteria"),
          ("Initial biomass", "0.0046", "in g/l"),
          ("Description", "glucose at 37 ºC", "Description of the nutrient"),
          ("Initial concentration", "0.6", "in g/l"),
          ("Maximal growth rate", "1.35", "per hour"),
          ("Half-saturation constant", "0.004", "in g/l"),
          ("Growth yield coefficient", "0.23", "without unit"),
          ("Maintenance energy constant", "0.25", "Maintenance energy constant m")]
for name, value, unit in FIELDS:
    step(f"Tab to {name}", lambda: keys("Tab"), rf"^{re.escape(name)} text\.$",
         rf"^{re.escape(value)} selected\.$", re.escape(unit))
step("Tab goes round to Start", lambda: keys("Tab"), r"^Start push button\.$")

started = step("Start", lambda: keys("alt+s"), r"Run started, (\d+) hours?")
hours = started[0].group(1) if started else r"\d+"
time.sleep(2)
paused = step("Pause", lambda: keys("alt+p"), r"Paused at (\d+) h")
hour = paused[0].group(1) if paused else r"\d+"
step("the read-outs on demand", lambda: keys("alt+r"),
     rf"time {hour} h, biomass [\d.]+ g/l, change -?[\d.]+ g/l, nutrient [\d.]+ g/l")
step("Resume", lambda: keys("alt+p"), rf"Resumed at {hour} h")
step("the run ends, and the focus moves from Start to Graph", lambda: None,
     rf"Run ended at {hours} h: largest biomass [\d.]+ g/l at \d+ h", r"^Graph push button\.$",
     seconds=30)
# After the run Start and Pause cannot be used until New; both are still heard.
step("Shift+Tab back to Pause, unavailable after the run", lambda: keys("shift+Tab"), GREYED_PAUSE)
step("and to Start, unavailable until New", lambda: keys("shift+Tab"),
     r"^Start push button grayed\.$")
unheard("Alt+S on the unavailable Start does nothing", lambda: keys("alt+s"), r"Run started")
keys("Tab")
step("Tab goes on to Graph", lambda: keys("Tab"), r"^Graph push button\.$")

step("the graph opens with its description", lambda: keys("alt+g"),
     r"^Bacteria growth, graph frame\.$",
     r"Bacteria \(red\) peak at [\d.]+ in units of a·γ after [\d.]+ h")
step("Escape closes the graph", lambda: keys("Escape"), r"^Bacteria growth frame\.$",
     r"^Graph push button\.$")

# The help, read line by line with the arrow keys: the first lines of the file
# with words in them, spoken whole.
with open(help_path, encoding="utf-8") as help_file:
    lines = help_file.read().splitlines()
step("F1 opens the help with its first line", lambda: keys("F1"),
     r"^Bacteria growth, program help frame\.$", rf"^{re.escape(lines[0])}\.?$")
for number in range(1, 5):
    if re.search(r"[a-z]{3}", lines[number]):
        step(f"Down reads line {number + 1} of the help", lambda: keys("Down"),
             rf"^{re.escape(lines[number].strip())}\.?$")
    else:
        keys("Down")
step("Escape closes the help", lambda: keys("Escape"), r"^Bacteria growth frame\.$",
     r"^Graph push button\.$")

# The menus, by keyboard: each item with the key shown beside it; Left and
# Right go along the bar to the title of the next menu (not back on the
# window's control), and Down from there to its first item.
step("F10 opens the first menu", lambda: keys("F10"), r"^File\.$")
step("an item is read with its key", lambda: keys("Down"), r"^New Ctrl\+N\.$")
step("Right opens the next menu at its title", lambda: keys("Right"), r"^Settings\.$")
step("Down reads its first item", lambda: keys("Down"), r"^Allow zero maintenance")
keys("Down", "Down")
step("Down to Display size", lambda: keys("Down"), r"^Display size\.$")
step("its first size", lambda: keys("Right"), r"^Automatic")
step("Up goes round to the greyed note, which is read",
     lambda: keys("Up"), r"^A new size shows at the next start")
step("Left closes the sizes", lambda: keys("Left"), r"^Display size\.$")
step("Left goes back to the first menu, at its title", lambda: keys("Left"), r"^File\.$")
keys("Escape", "Escape")

# New makes Start available again and puts the focus on it; the student
# listens to each Tab until the field comes.
step("New", lambda: keys("ctrl+n"), r"^Start push button\.$")
for control in (GREYED_PAUSE, r"^Graph push button\.$", r"^Samples push button\.$",
                r"^Name text\.$"):
    step("Tab on", lambda: keys("Tab"), control)
step("Tab to the initial biomass", lambda: keys("Tab"), r"^0\.0046 selected\.$")
type_text("x")
step("an invalid value is read out in full", lambda: keys("alt+s"),
     r'"x" is an invalid float', r"Press OK to ignore and risk data corruption")
step("OK gives the focus back to the field", lambda: keys("Return"), r"^Initial biomass text\.$")
keys("ctrl+a")
type_text("0.0046")

with open(sample_path, encoding="utf-8") as sample:
    sample_name = re.search(r"^Bacteria=(.*)$", sample.read(), re.M).group(1)
step("Samples opens the file dialog", lambda: keys("ctrl+o"), r"Open samples file")
type_text(os.path.basename(sample_path))
step("a sample loads and the focus comes back", lambda: keys("Return"),
     r"^Initial biomass text\.$", seconds=15)
step("the sample's name is read whole", lambda: keys("shift+Tab"),
     rf"^{re.escape(sample_name)} selected\.$")

sys.exit(1 if failures else 0)
