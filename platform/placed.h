#pragma once

#include "twips.h"

namespace platform {

// A control with a place on the board, in the board's own units; where it is on the screen
// follows from that and the board's scale.
class Placed {
public:
    Rect place;

protected:
    ~Placed() = default;
};

}  // namespace platform
