#!/usr/bin/env python3
"""Plays the start of a game as a screen reader would, through AT-SPI alone.

The real game runs under its own Xvfb, in a private D-Bus session, with
accessibility on and its own scratch HOME. Nothing is typed or clicked into
the window: every step is an AT-SPI action on what the game shows. The dice
read through AT-SPI are checked against the game the program saves, and the
card's previews and recorded total against the same file.

    ScreenReaderPlay.py GAME SOURCE_DIR LANGUAGE

LANGUAGE is en or de. Skipped, with the reason, where Xvfb, dbus-run-session
or the AT-SPI bindings for Python are missing.
"""

import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import warnings
import xml.etree.ElementTree as ElementTree

INNER = "QUINTOR_SCREEN_READER_INNER"
# Which of libatspi's calls GObject marks as deprecated changes between its
# versions; the ones used here work in all of them.
warnings.filterwarnings("ignore", category=DeprecationWarning)


def skip(reason):
    print("Skipped: " + reason)
    sys.exit(0)


# What the screen reader saw last, told when a step fails.
SEEN = []


def fail(message):
    print("FAILED: " + message)
    for describe in SEEN:
        print(describe())
    sys.exit(1)


def check(condition, message):
    if not condition:
        fail(message)


# The game's texts in LANGUAGE, as its translation file has them; the
# English source where a text is not translated (yet).
class Texts:
    def __init__(self, source_dir, language):
        self.table = {}
        path = os.path.join(source_dir, "translations", "quintor_%s.ts" % language)
        if language == "en" or not os.path.exists(path):
            return
        for context in ElementTree.parse(path).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                translation = message.find("translation")
                if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                    continue
                if translation.text:
                    self.table[(name, message.findtext("source"))] = translation.text

    def __call__(self, context, source):
        return self.table.get((context, source), source)


def wait_for(what, probe, timeout=30.0):
    end = time.time() + timeout
    while time.time() < end:
        found = probe()
        if found:
            return found
        time.sleep(0.1)
    fail("timed out waiting for " + what)


def outer(game, source_dir, language):
    missing = [tool for tool in ("Xvfb", "dbus-run-session") if not shutil.which(tool)]
    if missing:
        skip(" and ".join(missing) + " not installed (tools/install-deps.sh installs them)")
    try:
        import gi

        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi  # noqa: F401
    except (ImportError, ValueError):
        skip("the AT-SPI bindings for Python (python3-gi, gir1.2-atspi-2.0) are not installed")
    with tempfile.TemporaryDirectory(prefix="quintor-a11y-") as scratch:
        env = dict(os.environ)
        env[INNER] = "1"
        env["HOME"] = scratch
        env["XDG_CONFIG_HOME"] = os.path.join(scratch, "config")
        env["XDG_DATA_HOME"] = os.path.join(scratch, "data")
        env["XDG_CACHE_HOME"] = os.path.join(scratch, "cache")
        env["XDG_RUNTIME_DIR"] = os.path.join(scratch, "runtime")
        for folder in ("config", "data", "cache", "runtime"):
            os.makedirs(os.path.join(scratch, folder), mode=0o700)
        # The session bus of this run alone: the accessibility bus it
        # starts is this run's too.
        command = ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), game, source_dir, language]
        sys.exit(subprocess.call(command, env=env))


def start_display():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            fail("Xvfb did not start")
        number += chunk
    os.close(read_end)
    return xvfb, ":" + number.decode().strip()


class Reader:
    """What a screen reader does with the game: finds things by role and
    name, reads them, and acts on them."""

    def __init__(self, Atspi, application):
        self.Atspi = Atspi
        self.application = application

    def frame(self):
        for i in range(self.application.get_child_count()):
            child = self.application.get_child_at_index(i)
            if child is not None and child.get_role() == self.Atspi.Role.FRAME:
                return child
        return None

    def children(self):
        frame = self.frame()
        if frame is None:
            return []
        found = []
        for i in range(frame.get_child_count()):
            child = frame.get_child_at_index(i)
            if child is not None:
                found.append(child)
        return found

    def find(self, role, name=None, pattern=None):
        for child in self.children():
            if child.get_role() != role:
                continue
            text = child.get_name()
            if (name is None or text == name) and (pattern is None or re.fullmatch(pattern, text)):
                return child
        return None

    def find_all(self, role, pattern):
        return [c for c in self.children() if c.get_role() == role and re.fullmatch(pattern, c.get_name())]

    def act(self, thing, action):
        actions = thing.get_action_iface()
        check(actions is not None, "%s has no actions" % thing.get_name())
        names = [actions.get_action_name(i) for i in range(actions.get_n_actions())]
        check(action in names, "%s has no action %s, only %s" % (thing.get_name(), action, names))
        actions.do_action(names.index(action))

    def describe(self):
        lines = ["The window's children:"]
        for child in self.children():
            states = [self.Atspi.StateType(s).value_nick for s in child.get_state_set().get_states()]
            lines.append("  %s %r [%s] %r" % (child.get_role_name(), child.get_name(), ",".join(states), child.get_description()))
        return "\n".join(lines)

    def has_state(self, thing, state):
        return thing.get_state_set().contains(state)


def saved_game(data_home):
    path = os.path.join(data_home, "Ivel", "Quintor", "game.json")
    try:
        with open(path, encoding="utf-8") as file:
            return json.load(file)
    except (OSError, ValueError):
        return None


def faces_of_potential(potential):
    """The dice's faces, lowest first, as the saved valuation of the card
    counts them. The row of face f (rows 1 to 6) scores f for each die that
    shows it, and Bonus (row 11) the sum of the dice; the throw's bonus or
    penalty is added to every row alike, so it is what the six number rows
    hold beyond the dice's sum, shared among five more rows than one."""
    numbers, bonus = potential[0:6], potential[10]
    shift = (sum(numbers) - bonus) // 5
    faces = []
    for face in range(1, 7):
        faces += [face] * ((numbers[face - 1] - shift) // face)
    return faces


def inner(game, source_dir, language):
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi

    tr = Texts(source_dir, language)
    words = {tr("Accessible", w): n for n, w in enumerate(["one", "two", "three", "four", "five", "six"], start=1)}
    die_pattern = "^" + re.escape(tr("Accessible", "Die %1: %2")).replace("%1", "([1-5])").replace("%2", "(.+)") + "$"

    Atspi.get_desktop(0)   # starts this session's accessibility bus before the game looks for it
    xvfb, display = start_display()
    env = dict(os.environ)
    env.update({"DISPLAY": display, "QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                "LANGUAGE": language, "LANG": "de_DE.UTF-8" if language == "de" else "en_US.UTF-8", "LC_ALL": ""})
    log = open(os.path.join(env["HOME"], "game.log"), "w")
    program = subprocess.Popen([game], env=env, stdout=log, stderr=subprocess.STDOUT)
    try:
        play(Atspi, program, tr, words, die_pattern, env["XDG_DATA_HOME"])
    finally:
        if program.poll() is None:
            program.send_signal(signal.SIGTERM)
            try:
                program.wait(10)
            except subprocess.TimeoutExpired:
                program.kill()
        xvfb.terminate()
        xvfb.wait()
        log.close()
        with open(os.path.join(env["HOME"], "game.log")) as written:
            output = written.read().strip()
        if output:
            print("The game said:\n" + output)


def play(Atspi, program, tr, words, die_pattern, data_home):
    def application():
        if program.poll() is not None:
            fail("the game ended with %d" % program.returncode)
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            child = desktop.get_child_at_index(i)
            if child is not None and child.get_process_id() == program.pid:
                return child
        return None

    app = wait_for("the game on the accessibility bus", application)
    # Asked afresh every time: the game's objects change with the screens.
    app.set_cache_mask(Atspi.Cache.NONE)
    reader = Reader(Atspi, app)
    SEEN.append(reader.describe)
    Button, Check, Text = Atspi.Role.PUSH_BUTTON, Atspi.Role.CHECK_BOX, Atspi.Role.TEXT
    frame = wait_for("the window", reader.frame)
    check(frame.get_name() == "Quintor", "the window is named %r" % frame.get_name())

    classic = wait_for("the main menu", lambda: reader.find(Button, tr("Menu", "Classic Game")))
    for child in reader.children():
        check(reader.has_state(child, Atspi.StateType.SHOWING) or child.get_role() == Atspi.Role.LABEL,
              "%s %r is in the tree but not showing" % (child.get_role_name(), child.get_name()))
    reader.act(classic, "Press")

    start = wait_for("the set-up screen", lambda: reader.find(Button, tr("Menu", "Start Game")))
    seat = reader.find(Check, tr("SetUp", "Player %1").replace("%1", "1"))
    check(seat is not None and reader.has_state(seat, Atspi.StateType.CHECKED), "Player 1 plays, checked")
    second = reader.find(Check, tr("SetUp", "Player %1").replace("%1", "2"))
    check(second is not None and not reader.has_state(second, Atspi.StateType.CHECKED), "Player 2 does not play")
    check(reader.find(Text, tr("Accessible", "Player %1 name").replace("%1", "1")) is not None, "the name box is labelled")
    computer = reader.find(Check, tr("Accessible", "Computer plays Player %1").replace("%1", "1"))
    check(computer is not None and not reader.has_state(computer, Atspi.StateType.CHECKED),
          "a person plays Player 1")
    reader.act(start, "Press")

    tray = wait_for("the tray", lambda: reader.find(Button, tr("Accessible", "Dice tray")))
    table = wait_for("the card", lambda: reader.find(Atspi.Role.TABLE))
    cells = table.get_table_iface()
    check(cells.get_n_rows() == 13 and cells.get_n_columns() == 1,
          "the card of one player is 13 by 1, not %d by %d" % (cells.get_n_rows(), cells.get_n_columns()))
    reader.act(tray, "Throw")

    def dice_at_rest():
        dice = reader.find_all(Check, die_pattern)
        if len(dice) != 5:
            return None
        faces = []
        for die in dice:
            number, face = re.fullmatch(die_pattern, die.get_name()).groups()
            if face not in words:
                return None   # rolling
            faces.append((int(number), words[face], die))
        return sorted(faces)

    def saved_at_rest():
        saved = saved_game(data_home)
        if saved and saved["turn"]["diceAtRest"] and saved["turn"]["scoresEvaluated"] and not saved["turn"]["throwPending"]:
            return saved
        return None

    # A die that stops for a moment and rocks on is read at rest too, as a
    # screen reader would hear it; what counts is that the dice read and the
    # saved game agree once both have come to rest. The last disagreement is
    # told if they never do.
    last_disagreement = []

    def read_and_saved_agree(saved_probe):
        dice, saved = dice_at_rest(), saved_probe()
        if not (dice and saved):
            return None
        read = sorted(face for _, face, _ in dice)
        if read == faces_of_potential(saved["turn"]["potential"]):
            return dice, saved
        if not last_disagreement:
            SEEN.insert(0, lambda: "the dice read %s, the saved game has %s" % last_disagreement[0])
        last_disagreement[:] = [(read, saved["turn"]["potential"])]
        return None

    first, saved = wait_for("the dice read to agree with the saved game at rest", lambda: read_and_saved_agree(saved_at_rest))
    print("thrown:", [face for _, face, _ in first])
    check([n for n, _, _ in first] == [1, 2, 3, 4, 5], "the dice are numbered 1 to 5")

    # A second throw now is refused, and the refusal is there to be said.
    reader.act(tray, "Throw")
    alert = wait_for("the refusal", lambda: reader.find(Atspi.Role.ALERT, tr("Refusal", "The dice are already thrown.")))
    print("refused:", alert.get_name())

    # Dice 1 and 2 are held, by their actions, and the others thrown again.
    held = {n: face for n, face, _ in first if n <= 2}
    for number, _, die in first[:2]:
        reader.act(die, "Toggle")
    wait_for("two dice held", lambda: all(reader.has_state(d, Atspi.StateType.CHECKED) for _, _, d in (dice_at_rest() or [])[:2]))
    wait_for("Roll Again", lambda: reader.find(Button, tr("MainForm", "Roll Again")))
    reader.act(reader.find(Button, tr("MainForm", "Roll Again")), "Press")
    # The dice not held wait for the throw, and say so.
    wait_for("the throw to be due", lambda: len(reader.find_all(Check, die_pattern.replace("(.+)", re.escape(tr("Accessible", "not thrown"))))) == 3)
    reader.act(tray, "Throw")
    second_throw, saved = wait_for("the second throw read to agree with the saved game",
                                   lambda: read_and_saved_agree(lambda: (s := saved_at_rest()) and s["turn"]["rerolled"] and s))
    print("thrown again:", [face for _, face, _ in second_throw])
    check(sum(1 for d in saved["dice"] if d["held"]) == 2, "the saved game holds two dice")
    # The dice are numbered left to right, which the throw may change; the
    # two held ones are still checked and show the faces they were held at.
    kept = sorted(face for _, face, die in second_throw if reader.has_state(die, Atspi.StateType.CHECKED))
    check(kept == sorted(held.values()), "the held dice show %s, were held at %s" % (kept, sorted(held.values())))

    # The card's previews are what the saved game would score.
    previews = []
    for row in range(12):
        cell = cells.get_accessible_at(row, 0)
        check(cell.get_name() == "", "row %d is free" % row)
        found = re.search(r"-?\d+", cell.get_description())
        check(found is not None, "row %d describes its preview: %r" % (row, cell.get_description()))
        previews.append(int(found.group()))
    print("previews:", previews)
    check(previews == saved["turn"]["potential"], "previews %s, saved %s" % (previews, saved["turn"]["potential"]))

    # The best row is recorded by its action, and the total read from the table.
    best = max(range(12), key=lambda row: previews[row])
    reader.act(cells.get_accessible_at(best, 0), "Record")
    wait_for("the score recorded", lambda: cells.get_accessible_at(best, 0).get_name() == str(previews[best]))
    total = wait_for("the total", lambda: cells.get_accessible_at(12, 0).get_name())
    print("recorded row %d: %s, total %s" % (best + 1, previews[best], total))
    saved = wait_for("the record saved", lambda: (s := saved_game(data_home)) and s["players"][0]["scores"][best] is not None and s)
    check(int(total) == saved["players"][0]["total"] == previews[best] == saved["players"][0]["scores"][best],
          "the total reads %s, the saved game has %s" % (total, saved["players"][0]["total"]))
    print("OK")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        print(__doc__)
        sys.exit(2)
    (inner if os.environ.get(INNER) else outer)(*sys.argv[1:])
