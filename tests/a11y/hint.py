#!/usr/bin/python3
"""After the game's window was asked for its word's hint (Ctrl+I), reads it through the
accessibility bus as a screen reader would: the window's description and a label on the board
both say it. Usage: hint.py HINT"""
import sys
import time

import pyatspi
from gi.repository import Atspi

Atspi.set_timeout(1000, -1)
want = "Hint: " + sys.argv[1]
window = None
for _ in range(50):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Scrivlet":
            window = next((c for c in app if c.getRoleName() == "frame"), None)
    if window is not None and window.description == want:
        break
    time.sleep(0.1)
if window is None:
    print("FAIL the game never showed on the accessibility bus")
    sys.exit(1)
labels = [c.name for c in window if c.getRoleName() == "label"
          and c.getState().contains(pyatspi.STATE_SHOWING)]
ok = window.description == want and want in labels
print(("ok   " if ok else "FAIL ") + "the hint is heard: %r, labels %r" % (window.description, labels))
sys.exit(0 if ok else 1)
