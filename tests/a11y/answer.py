#!/usr/bin/python3
"""Waits for the game's message box on the accessibility bus, prints its text and presses OK, as
a screen reader user would; exits 1 if no box shows within ten seconds. Usage: answer.py"""
import sys
import time

import pyatspi
from gi.repository import Atspi

Atspi.set_timeout(1000, -1)


def nodes(root):
    stack = [root]
    while stack:
        node = stack.pop()
        yield node
        stack.extend(list(node))


for _ in range(100):
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "Scrivlet":
            continue
        for box in [child for child in app if child.getRoleName() == "alert"]:
            print(" ".join(n.name for n in nodes(box) if n.getRoleName() == "label" and n.name))
            for node in nodes(box):
                if node.getRoleName() == "push button" and node.name == "OK":
                    node.queryAction().doAction(0)
                    sys.exit(0)
    time.sleep(0.1)
print("no message box showed")
sys.exit(1)
