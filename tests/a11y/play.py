#!/usr/bin/python3
"""Plays two whole games of the running game (words.txt: "ox") only through the accessibility
bus, as a screen reader would: reads the tree and its names, presses letters with their "Press"
action, listens for the events that make a reader speak, presses letters while each message box
is open, answers the boxes and presses PLAY AGAIN. Usage: play.py GAME_PID"""
import os
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

GAME_PID = int(sys.argv[1])
LETTERS = [chr(c) for c in range(ord("A"), ord("Z") + 1)]
passed = failed = 0
events = []


def check(what, condition, detail=""):
    global passed, failed
    if condition:
        passed += 1
        print("ok  ", what)
    else:
        failed += 1
        print("FAIL", what, detail)


def pump(seconds=0.3):
    """Lets the bus deliver what the game has sent."""
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def alive():
    try:
        os.kill(GAME_PID, 0)
        return True
    except OSError:
        return False


def on_event(event):
    events.append((event.type, event.source.name if event.source else None))


pyatspi.Registry.registerEventListener(
    on_event,
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
)
# A press that opens a modal box is answered only when the box closes; the press is made by then.
Atspi.set_timeout(1000, -1)


def find_app():
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Scrivlet":
                return app
        time.sleep(0.1)
    return None


app = find_app()
if app is None:
    print("FAIL the game never showed on the accessibility bus")
    print("0 passed, 1 failed")
    sys.exit(1)


def window():
    for child in app:
        if child.getRoleName() == "frame":
            return child
    return None


def boxes():
    return [child for child in app if child.getRoleName() == "alert"]


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def shown_names():
    return [child.name for child in window() if showing(child)]


def control(name):
    for child in window():
        if child.name == name:
            return child
    return None


def press(node):
    """Presses as assistive technology does; a press that opens a box returns before it closes."""
    try:
        return node.queryAction().doAction(0)
    except GLib.Error:
        return True


def answer_box():
    box = boxes()[0]
    stack = [box]
    while stack:
        node = stack.pop()
        if node.getRoleName() == "push button" and node.name == "OK":
            press(node)
            break
        stack.extend(list(node))
    pump()


def box_text():
    texts = []
    stack = list(boxes())
    while stack:
        node = stack.pop()
        texts.append(node.name)
        stack.extend(list(node))
    return texts


def wait_for_box():
    for _ in range(50):
        if boxes():
            return True
        pump(0.1)
    return False


def board(n, misses, shown=None, again=False):
    names = ["gallows, %d of 6 wrong guesses" % misses]
    shown = shown or {}
    for i in range(n):
        names.append("letter %d of %d, %s" % (i + 1, n, shown.get(i, "blank")))
    return names


def said(kind, name):
    return (kind, name) in events


def play():
    # ---- the first game: a hit, a miss, the win ------------------------------------------------------
    check("the window is a frame named Scrivlet", window() is not None and window().name == "Scrivlet")
    check(
        "reading order: gallows, tiles, A to Z",
        shown_names() == board(2, 0) + LETTERS,
        shown_names(),
    )
    check(
        "roles: an image for the gallows and the tiles, a button for each letter",
        [c.getRoleName() for c in window() if showing(c)] == ["image"] * 3 + ["push button"] * 26,
    )

    events.clear()
    press(control("O"))
    pump()
    check("a hit is announced", said("object:property-change:accessible-description", "Scrivlet")
          and window().description == "O: 1 letter uncovered, 1 left", window().description)
    check("the tile's new name is sent", said("object:property-change:accessible-name", "letter 1 of 2, O"))
    check("a played letter leaves the board", not showing(control("O")))

    events.clear()
    press(control("Z"))
    pump()
    check("a miss is announced", window().description == "Z: wrong, 1 of 6", window().description)
    check("the gallows' new name is sent",
          said("object:property-change:accessible-name", "gallows, 1 of 6 wrong guesses"))

    press(control("X"))
    check("the win box opens", wait_for_box())
    check("it says YOU WIN!!!!!!!", "YOU WIN!!!!!!!" in box_text(), box_text())
    check("the word shows while it is open", shown_names()[:3] == board(2, 1, {0: "O", 1: "X"}))
    for letter in "QB":
        press(control(letter))
    pump()
    check("presses while the win box is open change nothing",
          alive() and len(boxes()) == 1 and shown_names()[0] == "gallows, 1 of 6 wrong guesses")
    answer_box()
    check("after OK, PLAY AGAIN is read last", shown_names()[-1] == "PLAY AGAIN", shown_names()[-3:])
    check("no letter can be pressed",
          all(not c.getState().contains(pyatspi.STATE_SENSITIVE)
              for c in window() if c.getRoleName() == "push button" and c.name in LETTERS and showing(c)))

    press(control("PLAY AGAIN"))
    pump()
    check("PLAY AGAIN reads as a new board", shown_names() == board(2, 0) + LETTERS, shown_names())

    # ---- the second game: six misses, presses during the loss box ----------------------------------
    for letter in "ABCDE":
        press(control(letter))
    pump()
    check("five misses", window().description == "E: wrong, 5 of 6", window().description)
    press(control("F"))
    check("the loss box opens", wait_for_box())
    check("it says GAME OVER", "GAME OVER YOU LOSE YOU SUCK PEACE OUT FOO'" in box_text(), box_text())
    check("the word is still covered while it is open", shown_names()[:3] == board(2, 6))
    # The letters are still enabled while the loss box shows: a hit would win over the loss, a miss
    # would ask for a seventh part of the figure.
    for letter in "OGX":
        press(control(letter))
    pump()
    check("presses while the loss box is open change nothing",
          alive() and len(boxes()) == 1 and shown_names()[:3] == board(2, 6), shown_names()[:3])
    answer_box()
    check("after OK the word is uncovered", shown_names()[:3] == board(2, 6, {0: "O", 1: "X"}),
          shown_names()[:3])
    check("PLAY AGAIN is read last", shown_names()[-1] == "PLAY AGAIN")
    press(control("PLAY AGAIN"))
    pump()
    check("and a new board follows", shown_names() == board(2, 0) + LETTERS, shown_names())
    check("the game is still running", alive())



try:
    play()
except Exception as error:  # a game that ended mid-run leaves the tree half-read
    check("the run went through", False, repr(error))
print("%d passed, %d failed" % (passed, failed))
sys.exit(1 if failed else 0)
