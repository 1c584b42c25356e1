#pragma once

class QFont;

namespace platform {

// A font that much larger or smaller, in whichever unit it was given: for the text of anything
// drawn at the board's scale.
void scaleFont(QFont& font, double scale);

}  // namespace platform
