// The command button's widget: its caption's font fitted to the button.
#include "fittedbutton.h"

#include <QStyleOptionButton>

#include "formwidget.h"
#include "scalefont.h"

namespace platform {

namespace {

// One step smaller, in the font's own unit (a desktop font may be set in points or in pixels);
// false where it is already as small as text can be read.
bool shrink(QFont& font) {
    if (font.pointSizeF() > 4) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        return true;
    }
    if (font.pixelSize() > 5) {
        font.setPixelSize(font.pixelSize() - 1);
        return true;
    }
    return false;
}

}  // namespace

void FittedButton::fit() {
    // From the font the button has of itself, which is left alone wherever it fits on a
    // board at its own size, and grows and shrinks with the board.
    QFont font = windowFont();
    const double scale = formOf(this)->scale();
    if (scale != 1) {
        scaleFont(font, scale);
        setFont(font);
    }
    if (!fits(font)) {
        while (!fits(font) && shrink(font)) {
        }
        setFont(font);
    }
}

void FittedButton::showEvent(QShowEvent* event) {
    fit();
    QPushButton::showEvent(event);
}

bool FittedButton::fits(const QFont& font) const {
    QStyleOptionButton option;
    initStyleOption(&option);
    const QFontMetrics metrics(font);
    // Beyond the style's own margins, half a line's height clear on either side: a caption
    // that only just fits reads as crammed against the button's frame.
    const int room = metrics.height() / 2;
    const QSize caption(metrics.horizontalAdvance(text()) + 2 * room, metrics.height());
    const QSize needed = style()->sizeFromContents(QStyle::CT_PushButton, &option, caption, this);
    return needed.width() <= width() && needed.height() <= height();
}

}  // namespace platform
