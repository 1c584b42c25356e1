// The board's ground: its colour, light or dark from the desktop's palette, and its painting.
#include "formwidget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QTimer>
#include <cmath>

namespace platform {

namespace {

// The colour the artwork was drawn on, the board of every light palette.
const QColor kBoardColour(239, 239, 239);

// The lightest a dark board gets, in relative luminance (a grey of 56): the deepest red of the
// letters drawn for a dark board stands at 3:1 on it, as large text needs, and the lines of the
// tiles and the gallows at 8:1.
constexpr double kLightestDarkBoard = 0.04;

// Relative luminance, as the web's accessibility guidelines measure contrast with it.
double luminance(const QColor& colour) {
    const auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

}  // namespace

Ground FormWidget::ground() const {
    // The active group's, so that the board does not change as the window loses the keyboard.
    const QPalette& colours = palette();
    return luminance(colours.color(QPalette::Active, QPalette::Window)) <
                   luminance(colours.color(QPalette::Active, QPalette::WindowText))
               ? Ground::Dark
               : Ground::Light;
}

QColor FormWidget::boardColour() const {
    if (ground() == Ground::Light) {
        return kBoardColour;
    }
    // Of the palette's own hue, so the board sits with the desktop's other windows.
    QColor board = palette().color(QPalette::Active, QPalette::Window).toRgb();
    while (luminance(board) > kLightestDarkBoard) {
        board = board.darker(110);
    }
    return board;
}

void FormWidget::paintEvent(QPaintEvent* event) {
    QPainter(this).fillRect(event->rect(), boardColour());
    if (!framed_) {
        framed_ = true;
        QTimer::singleShot(0, this, [this] { fitOnceFramed(30); });
    }
}

}  // namespace platform
