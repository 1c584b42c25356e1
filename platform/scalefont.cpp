// Fonts at the board's scale.
#include "scalefont.h"

#include <QFont>
#include <algorithm>
#include <cmath>

namespace platform {

void scaleFont(QFont& font, double scale) {
    // A font is sized either in points or in pixels, and the unit not used reads -1, so only the
    // one given is scaled.
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * scale);
    } else if (font.pixelSize() > 0) {
        // Rounded to whole pixels and kept at least 1: 3 px at scale 0.1 gives 0.3, rounded to 0,
        // kept at 1.
        font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * scale))));
    }
}

}  // namespace platform
