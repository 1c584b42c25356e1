#pragma once

#include <map>
#include <string>
#include <vector>

// What a player waits for after a key: the time from the key reaching the X server (XTest) to the
// first pixels the program paints in answer (DAMAGE), measured from outside the program.
struct KeyStep {
    std::string row;  // the waits it counts in; empty: the key is sent, and not timed
    std::string key;  // an X keysym name: "q", "Return"
    // What answers the key: the program's painting anywhere, or a new window's first paint (a
    // message box, not the window under it redrawn first).
    enum Answer { Paint, NewWindow } answer = Paint;
};

struct Program {
    std::vector<std::string> argv;         // argv[0] is the program's path
    std::vector<std::string> environment;  // more settings, "NAME=value"
    std::vector<KeyStep> round;            // played again and again, the program left as it was
};

// Per row, the waits in seconds.
using Waits = std::map<std::string, std::vector<double>>;

// Starts both programs on the X server DISPLAY names, each with its window in the front, and
// plays their rounds one after the other, rounds times each, so that both meet the same machine.
// Between steps it waits until neither program has painted for a moment. Empty where a program
// could not be started or never answered.
std::pair<Waits, Waits> measureKeysToPaint(const Program& first, const Program& second, int rounds);
