#!/usr/bin/python3
"""Plays a game of a Russian list (the word "кот") through the accessibility bus, as a screen reader
user would: the board's buttons read as the Cyrillic alphabet in its order, a press of К names the
tile it uncovers, and the win box opens. Usage: letters.py GAME_PID"""
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

RUSSIAN = list("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ")
Atspi.set_timeout(1000, -1)
passed = failed = 0


def check(what, condition, detail=""):
    global passed, failed
    passed, failed = (passed + 1, failed) if condition else (passed, failed + 1)
    print("ok  " if condition else "FAIL", what, "" if condition else detail)


def pump(seconds=0.3):
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def find(role):
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Scrivlet":
                for child in app:
                    if child.getRoleName() == role:
                        return child
        time.sleep(0.1)
    return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def press(window, name):
    for child in window:
        if child.name == name:
            try:
                child.queryAction().doAction(0)
            except GLib.Error:
                pass  # a press that opens a box returns before the box closes
            pump()
            return


window = find("frame")
if window is None:
    print("FAIL the game never showed on the accessibility bus\n0 passed, 1 failed")
    sys.exit(1)
try:
    buttons = [c.name for c in window if showing(c) and c.getRoleName() == "push button"]
    check("the buttons read as the Russian alphabet, in its order", buttons == RUSSIAN, buttons)
    press(window, "К")
    tiles = [c.name for c in window if showing(c) and c.name.startswith("letter ")]
    check("a press of К names the tile it uncovers",
          tiles == ["letter 1 of 3, К", "letter 2 of 3, blank", "letter 3 of 3, blank"], tiles)
    check("and is announced", window.description == "К: 1 letter uncovered, 2 left", window.description)
    press(window, "О")
    press(window, "Т")
    check("the win box opens", find("alert") is not None)
except Exception as error:
    check("the run went through", False, repr(error))
print("%d passed, %d failed" % (passed, failed))
sys.exit(1 if failed else 0)
