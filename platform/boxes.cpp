#include "boxes.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

QRect freeAreaNear(const QWidget* window) {
    const QScreen* screen = window != nullptr ? window->screen() : nullptr;
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

// Moves the dialog the least it must for its frame to lie on the screen's free area. Where a
// window manager has not framed it yet, room is kept for a frame: a title bar and thin borders.
void moveInside(QWidget* dialog) {
    const QRect free = freeAreaNear(dialog);
    if (free.isEmpty()) {
        return;
    }
    const QRect area = dialog->geometry(), framed = dialog->frameGeometry();
    QMargins frame(area.left() - framed.left(), area.top() - framed.top(),
                   framed.right() - area.right(), framed.bottom() - area.bottom());
    if (frame.isNull()) {
        frame = QMargins(kFrameAllowance.width() / 2, kFrameAllowance.height() - 4,
                         kFrameAllowance.width() / 2, 4);
    }
    const QRect outer = area.marginsAdded(frame);
    const int dx = outer.left() < free.left()     ? free.left() - outer.left()
                   : outer.right() > free.right() ? free.right() - outer.right()
                                                  : 0;
    const int dy = outer.top() < free.top()         ? free.top() - outer.top()
                   : outer.bottom() > free.bottom() ? free.bottom() - outer.bottom()
                                                    : 0;
    if (dx != 0 || dy != 0) {
        dialog->move(dialog->pos() + QPoint(dx, dy));
    }
}

}  // namespace

QSize roomNear(const QWidget* window) {
    const QRect free = freeAreaNear(window);
    return free.isEmpty() ? QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) : free.size() - kFrameAllowance;
}

void keptOnceFramed(QWidget* dialog, QEvent* event) {
    constexpr const char* kFramed = "scrivletFramed";
    if (event->type() == QEvent::Show) {
        dialog->setProperty(kFramed, false);
    } else if (event->type() == QEvent::Paint && !dialog->property(kFramed).toBool()) {
        dialog->setProperty(kFramed, true);
        QTimer::singleShot(0, dialog, [dialog] { moveInside(dialog); });
    }
}

void FittedMessageBox::showEvent(QShowEvent* event) {
    auto* label = findChild<QLabel*>("qt_msgbox_label");
    const int most = roomNear(this).width();
    // What the box keeps beside its text: margins, and the icon's column where it has one.
    const QFontMetrics metrics(font());
    const QMargins margins = layout()->contentsMargins();
    int around = margins.left() + margins.right() + metrics.averageCharWidth();
    if (!iconPixmap().isNull()) {
        around += int(iconPixmap().deviceIndependentSize().width()) +
                  style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    }
    if (label != nullptr) {
        QTextDocument text;
        text.setDefaultFont(font());
        if (textFormat() == Qt::RichText) {
            text.setHtml(this->text());
        } else {
            text.setPlainText(this->text());
        }
        // The title bar holds an icon and three buttons beside the caption; short texts get
        // about a line's worth of room, as a box with a sentence in it would.
        const int title = std::max(
            QFontMetrics(QApplication::font()).horizontalAdvance(windowTitle()) * 3 / 2 + 150,
            metrics.averageCharWidth() * 30);
        const int wanted = std::max(int(std::ceil(text.idealWidth())), title - around);
        label->setMinimumWidth(std::min(wanted, most - around));
    }
    QMessageBox::showEvent(event);  // where Qt sizes the box
    keepToTheScreen();
}

bool FittedMessageBox::event(QEvent* event) {
    const bool handled = QMessageBox::event(event);
    if (event->type() == QEvent::LayoutRequest && isVisible()) {
        keepToTheScreen();
    }
    keptOnceFramed(this, event);
    return handled;
}

void FittedMessageBox::keepToTheScreen() {
    const int most = roomNear(this).width();
    if (width() > most) {
        setFixedSize(
            most, layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(most) : height());
    }
    // Qt keeps a box narrower than a wide screen (800 pixels of a 1280-pixel one): a text asked
    // to be wider than the box would run past its edge, so it wraps at the box's own width.
    if (auto* label = findChild<QLabel*>("qt_msgbox_label")) {
        const int room = width() - label->geometry().left() - layout()->contentsMargins().right();
        if (label->minimumWidth() > room) {
            label->setMinimumWidth(std::max(0, room));
        }
    }
    moveInside(this);
}

}  // namespace platform
