// An element of a control array: its picture, its focus mark, its keys and clicks.
#include "imagewidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <algorithm>
#include <cstdlib>

#include "formwidget.h"

namespace platform {

namespace {

// How much of a letter still shows once its game is over.
constexpr double kDimmed = 0.35;

// How many device pixels a control draws to each pixel of the board's own size.
double densityOf(const QWidget* control) {
    return formOf(control)->scale() * control->devicePixelRatioF();
}

// The artwork scaled once to pixels, the control's size in the screen's own pixels, from the
// rendition drawn for the board's density, so that it stays sharp at any screen density and
// zoom; and not scaled again each time the board is painted: a finished game's 24 letters are
// all painted again as they dim. Controls of the same size share it, across games.
QPixmap scaledToFit(const Picture& picture, QSize pixels, double density, Ground ground) {
    const int times = Picture::timesFor(density);
    const QImage& image = picture.image(times, ground);
    const QString key = QStringLiteral("scrivlet-%1-%2x%3")
                            .arg(image.cacheKey())
                            .arg(pixels.width())
                            .arg(pixels.height());
    QPixmap scaled;
    if (!QPixmapCache::find(key, &scaled)) {
        QImage fitted;
        if (times == 1) {
            // Scaled by the painter, as it would on the screen, so that the letters look as they
            // did when drawn straight from the artwork.
            fitted = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            fitted.fill(Qt::transparent);
            QPainter painter(&fitted);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(fitted.rect(), image);
        } else if (image.size() == pixels) {
            fitted = image;
        } else {
            // Averaged over each pixel's share of the artwork, so that a stroke's edge stays
            // within one pixel and no thin line is skipped where the rendition is larger.
            fitted = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        scaled = QPixmap::fromImage(std::move(fitted));
        QPixmapCache::insert(key, scaled);
    }
    return scaled;
}

}  // namespace

ImageWidget::ImageWidget(QWidget* parent, int index, ControlArray::Role accessibleRole,
                         std::shared_ptr<std::function<void(int)>> handler)
    : QWidget(parent), role(accessibleRole), index_(index), handler_(std::move(handler)) {
    if (role == ControlArray::Role::Button) {
        // Reached with Tab and the arrow keys; a click does not take the focus.
        setFocusPolicy(Qt::TabFocus);
    }
}

void ImageWidget::click() {
    if (clickable()) {
        (*handler_)(index_);  // may open a modal box; nothing of this widget is used after it
    }
}

void ImageWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Where the screen's pixels do not fall evenly on the control's (a density of 1.25, say).
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!isEnabled()) {
        // A letter left on the board of a finished game: there, but not to be played.
        painter.setOpacity(kDimmed);
    }
    // Drawn into the control's whole rectangle, its pixels fall one to one on the screen's.
    const QSize pixels = (QSizeF(size()) * devicePixelRatioF()).toSize();
    painter.drawPixmap(rect(),
                       scaledToFit(picture, pixels, densityOf(this), formOf(this)->ground()));
    if (hasFocus() && formOf(this)->focusShown()) {
        painter.setOpacity(1);
        const int pen = std::max(2, int(2 * formOf(this)->scale()));
        painter.setPen(QPen(palette().color(QPalette::Highlight), pen));
        painter.drawRect(QRectF(rect()).adjusted(pen / 2.0, pen / 2.0, -pen / 2.0, -pen / 2.0));
    }
}

void ImageWidget::keyPressEvent(QKeyEvent* event) {
    if (role != ControlArray::Role::Button) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Left:
            moveFocus(-1, 0);
            return;
        case Qt::Key_Right:
            moveFocus(1, 0);
            return;
        case Qt::Key_Up:
            moveFocus(0, -1);
            return;
        case Qt::Key_Down:
            moveFocus(0, 1);
            return;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Only a mark the player can see is pressed; otherwise these keys are the
            // window's, for "PLAY AGAIN".
            if (formOf(this)->focusShown() &&
                (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                click();
                return;
            }
            break;
        default:
            break;
    }
    event->ignore();
}

void ImageWidget::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void ImageWidget::mouseReleaseEvent(QMouseEvent* event) {
    const bool clicked = pressed_ && event->button() == Qt::LeftButton &&
                         rect().contains(event->position().toPoint());
    pressed_ = false;
    if (clicked) {
        click();
    }
}

void ImageWidget::moveFocus(int dx, int dy) {
    ImageWidget* best = nullptr;
    int bestDistance = 0;
    const QPoint here = geometry().center();
    for (QObject* object : parentWidget()->children()) {
        auto* other = dynamic_cast<ImageWidget*>(object);
        if (other == nullptr || other == this || other->role != role || !other->clickable()) {
            continue;
        }
        const QPoint there = other->geometry().center();
        const int ahead = dx != 0 ? (there.x() - here.x()) * dx : (there.y() - here.y()) * dy;
        const bool sameRow = there.y() == here.y();
        if (ahead <= 0 || (dx != 0 && !sameRow)) {
            continue;
        }
        // Rows first, then the distance across them.
        const int distance = dx != 0 ? ahead : ahead * 1000 + std::abs(there.x() - here.x());
        if (best == nullptr || distance < bestDistance) {
            best = other;
            bestDistance = distance;
        }
    }
    if (best != nullptr) {
        best->setFocus(Qt::TabFocusReason);
    }
}

}  // namespace platform
