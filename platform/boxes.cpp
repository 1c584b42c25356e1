#include "boxes.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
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

void moveInside(QWidget* dialog) {
    const QRect free = freeAreaNear(dialog);
    if (free.isEmpty()) {
        return;
    }
    // The frame where the window manager has drawn one, else room for one.
    QMargins frame(dialog->geometry().left() - dialog->frameGeometry().left(),
                   dialog->geometry().top() - dialog->frameGeometry().top(),
                   dialog->frameGeometry().right() - dialog->geometry().right(),
                   dialog->frameGeometry().bottom() - dialog->geometry().bottom());
    if (frame.isNull()) {
        frame = QMargins(kFrameAllowance.width() / 2, kFrameAllowance.height() - 4,
                         kFrameAllowance.width() / 2, 4);
    }
    const QRect inside = free.marginsRemoved(frame);
    QPoint at = dialog->pos();
    at.setX(std::max(inside.left(), std::min(at.x(), inside.right() + 1 - dialog->width())));
    at.setY(std::max(inside.top(), std::min(at.y(), inside.bottom() + 1 - dialog->height())));
    if (at != dialog->pos()) {
        dialog->move(at);
    }
}

class KeepInside final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            moveInside(static_cast<QWidget*>(watched));
        }
        return false;
    }
};

}  // namespace

QSize roomNear(const QWidget* window) {
    const QRect free = freeAreaNear(window);
    return free.isEmpty() ? QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) : free.size() - kFrameAllowance;
}

void keepInside(QWidget* dialog) { dialog->installEventFilter(new KeepInside(dialog)); }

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
    return handled;
}

void FittedMessageBox::keepToTheScreen() {
    const int most = roomNear(this).width();
    if (width() > most) {
        setFixedSize(
            most, layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(most) : height());
    }
    moveInside(this);
}

}  // namespace platform
