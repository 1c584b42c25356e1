// The window's geometry: the board's zoom and place, the window's size, its fit to the screen.
#include "formwidget.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "placed.h"

namespace platform {

namespace {

// The smallest the board gets: half its own size.
constexpr double kSmallestScale = 0.5;

}  // namespace

QRect FormWidget::onScreen(Rect r) const {
    const auto at = [this](int twips) { return int(std::lround(twips * scale_ / kTwipsPerPixel)); };
    const int left = at(r.left), top = at(r.top);
    return QRect(left, top, at(r.left + r.width) - left, at(r.top + r.height) - top)
        .translated(corner_);
}

void FormWidget::setPlace(QWidget* control, Placed* placed, Rect r) {
    placed->place = r;
    control->setGeometry(onScreen(r));
}

void FormWidget::showWidth(int letters, int word) {
    const int board = std::max(board_.width, letters);
    const int needed = std::max(board, word);
    // Told to the window system only when it changes: most words need no more than the
    // board, and every game starts with one.
    if (needed != boardWidth_ || board != lettersWidth_ || minimumWidth() == 0) {
        lettersWidth_ = board;
        boardWidth_ = needed;
        const QSize least(int(std::ceil(toPixelsF(boardWidth_) * kSmallestScale)),
                          int(std::ceil(toPixelsF(board_.height) * kSmallestScale)));
        // A least width above the window's own would resize it by itself, to a size that would
        // then pass for the player's choice: lowered before the window narrows, and raised
        // only once it has widened.
        if (least.width() < minimumWidth()) {
            setMinimumSize(least);
        }
        fitWidth();
        setMinimumSize(least);
    }
    // A word no wider than the last one's leaves the window as it is.
    layOut();
}

QSize FormWidget::playerSize() const {
    if (playerSize_.isValid()) {
        return playerSize_;
    }
    return QSize(int(std::ceil(toPixelsF(lettersWidth_) - 1e-9)),
                 int(std::ceil(toPixelsF(board_.height) - 1e-9)));
}

void FormWidget::fitWidth() {
    if (isMaximized() || isFullScreen()) {
        return;
    }
    const QSize player = playerSize();
    const double chosen = scaleFor(player, lettersWidth_);
    int wanted = std::max(player.width(), int(std::ceil(toPixelsF(boardWidth_) * chosen - 1e-9)));
    const int widest =
        freeArea().width() - (frameKnown() ? frame().width() - geometry().width() : 0);
    if (wanted > widest && widest >= minimumWidth()) {
        wanted = widest;
    }
    const QSize fitted(wanted, player.height());
    if (fitted != size() && wanted > 0) {
        asked_ = fitted;
        resize(fitted);
        keepOnScreen();
    }
}

void FormWidget::fitAsShown() {
    create();
    fitToScreen();
    shownSize_ = size();
}

void FormWidget::keepOnScreen() {
    const QRect free = freeArea();
    if (free.isEmpty()) {
        return;
    }
    // The frame, where the window system has drawn one yet, goes inside as well.
    const QRect frame = frameKnown() ? this->frame() : geometry();
    QRect place = frame;
    place.moveRight(std::min(place.right(), free.right()));
    place.moveBottom(std::min(place.bottom(), free.bottom()));
    place.moveLeft(std::max(place.left(), free.left()));
    place.moveTop(std::max(place.top(), free.top()));
    if (place != frame) {
        setGeometry(geometry().translated(place.topLeft() - frame.topLeft()));
    }
}

void FormWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut();
    // A size this window did not ask for, once it shows, is the player's (or their window
    // manager's); a maximized window keeps the one it had, to come back to.
    if (isVisible() && size() != asked_ &&
        !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        playerSizeWas_ = playerSize_;
        playerSize_ = size();
    }
    asked_ = QSize();
}

void FormWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A window manager may tell a maximized window's new size before it tells that it is
    // maximized: that size was never the player's.
    if (event->type() == QEvent::WindowStateChange &&
        (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) && playerSize_ == size() &&
        playerSizeWas_.isValid()) {
        playerSize_ = playerSizeWas_;
    }
}

void FormWidget::restorePlace(QRect place, bool maximized) {
    // Only a place that lies whole on a screen's free area now is the player's to keep: the
    // screen it was on may have gone, or be smaller.
    const QList<QScreen*> screens = QGuiApplication::screens();
    const bool fits = place.isValid() && place.width() >= minimumWidth() &&
                      place.height() >= minimumHeight() &&
                      std::any_of(screens.begin(), screens.end(), [&](const QScreen* screen) {
                          return screen->availableGeometry().contains(place);
                      });
    if (!fits) {
        return;
    }
    setGeometry(place);
    playerSize_ = place.size();
    if (maximized) {
        setWindowState(Qt::WindowMaximized);
    }
    layOut();
}

double FormWidget::scaleFor(QSize window, int boardWidth) const {
    return std::max(kSmallestScale, std::min(window.width() / toPixelsF(boardWidth),
                                             window.height() / toPixelsF(board_.height)));
}

void FormWidget::fitOnceFramed(int triesLeft) {
    if (fittedFramed_) {
        return;
    }
    if (!frameKnown()) {
        if (triesLeft > 0) {
            QTimer::singleShot(100, this, [this, triesLeft] { fitOnceFramed(triesLeft - 1); });
        }
        return;
    }
    fittedFramed_ = true;
    if (size() == shownSize_) {
        fitToScreen();
    }
}

QRect FormWidget::frame() const {
    const QWindow* handle = windowHandle();
    return handle != nullptr ? handle->frameGeometry() : frameGeometry();
}

// A frame not yet drawn is told as the window itself, or smaller.
bool FormWidget::frameKnown() const {
    const QRect frame = this->frame();
    return frame != geometry() && frame.contains(geometry());
}

void FormWidget::fitToScreen() {
    fitWidth();
    layOut();
    keepOnScreen();
}

QRect FormWidget::freeArea() const {
    const QScreen* screen = this->screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen == nullptr ? QRect() : screen->availableGeometry();
}

QPoint FormWidget::boardCorner(double scale) const {
    const auto at = [scale](int twips) { return int(std::lround(twips * scale / kTwipsPerPixel)); };
    return QPoint(std::max(0, (width() - at(boardWidth_)) / 2),
                  std::max(0, (height() - at(board_.height)) / 2));
}

void FormWidget::layOut() {
    const double scale = scaleFor(size(), boardWidth_);
    const QPoint corner = boardCorner(scale);
    if (scale == scale_ && corner == corner_) {
        return;
    }
    scale_ = scale;
    corner_ = corner;
    for (QObject* child : children()) {
        if (auto* placed = dynamic_cast<Placed*>(child)) {
            auto* control = static_cast<QWidget*>(child);  // every placed control is one
            control->setGeometry(onScreen(placed->place));
            control->update();
        }
    }
}

}  // namespace platform
