#pragma once

namespace platform {

// How the game's controls present themselves to assistive technology: the letters as buttons
// that can be pressed (while they can be clicked), the tiles and the gallows as pictures, the
// window as a window; Qt would call all of them plain client areas. Installed once, by the first
// window made.
void installAccessibility();

}  // namespace platform
