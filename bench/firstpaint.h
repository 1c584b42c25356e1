#pragma once

#include <string>
#include <vector>

// Starts a program as a player's launcher would and watches the X server it draws on: how long
// from exec until its first window shows painted pixels, and its resident memory a second later.
struct FirstPaint {
    double seconds = 0;  // 0 when it never painted
    long residentBytes = 0;
};

// program runs with argv {program} in the environment of this process, with the settings of
// environment ("QT_SCALE_FACTOR=2") added, drawing with Qt's X11 platform on the server DISPLAY
// names.
FirstPaint measureFirstPaint(const std::string& program,
                             const std::vector<std::string>& environment = {});
