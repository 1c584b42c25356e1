#include "form.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "accessibility.h"
#include "formwidget.h"
#include "placed.h"
#include "qs.h"

#include <utility>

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

// The smallest the board gets: half its own size.
constexpr double kSmallestScale = 0.5;

// Where a menu choice keeps whether the game wants its check mark shown.
constexpr const char* kWanted = "scrivletChecked";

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

void FormWidget::setFocusShown(bool shown) {
    if (shown != focusShown_) {
        focusShown_ = shown;
        if (QWidget* focused = focusWidget()) {
            focused->update();
        }
    }
}

bool FormWidget::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Up:
            case Qt::Key_Down:
                setFocusShown(true);
                break;
            default:
                break;
        }
    } else if (event->type() == QEvent::MouseButtonPress) {
        setFocusShown(false);
    }
    return false;
}

void FormWidget::orderNext(QWidget* control) {
    control->raise();  // no two controls overlap, so nothing on the screen changes
    if (control->focusPolicy() != Qt::NoFocus) {
        if (lastInOrder_) {
            QWidget::setTabOrder(lastInOrder_, control);
        }
        lastInOrder_ = control;
    }
}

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

void FormWidget::closeEvent(QCloseEvent* event) {
    if (closeHandler) {
        closeHandler();
    }
    QWidget::closeEvent(event);
}

void FormWidget::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool plain = (event->modifiers() &
                        ~(Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier)) == 0;
    std::string pressed;
    if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        pressed = "\n";
    } else if (plain && key == Qt::Key_Space) {
        pressed = " ";
    } else if (plain && event->text().size() > 0 && event->text().at(0).isLetter()) {
        // What the key typed, in the player's keyboard layout: é, ñ, ж.
        pressed = event->text().toStdString();
    } else if (plain && key >= Qt::Key_A && key <= Qt::Key_Z) {
        pressed = std::string(1, char('A' + (key - Qt::Key_A)));  // a key sent without its text
    }
    if (pressed.empty() || !keyHandler) {
        QWidget::keyPressEvent(event);
        return;
    }
    keyHandler(pressed);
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

Form::Form(std::string_view name, std::string_view caption, Rect clientArea)
    : window_(std::make_unique<FormWidget>(clientArea)) {
    installAccessibility();
    window_->setObjectName(qs(name));
    window_->setWindowTitle(qs(caption));
    window_->setGeometry(window_->onScreen(clientArea));
    window_->showWidth(clientArea.width, clientArea.width);
    window_->watch(window_.get());
    // Ctrl+W closes the game, as on any desktop; a message box keeps its own keys.
    QObject::connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), window_.get()),
                     &QShortcut::activated, window_.get(), &QWidget::close);
    window_->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Shift+F10 opens the menu as the Menu key does, for the many keyboards that have no such
    // key: at the control the keyboard is on, or the window's corner.
    QWidget* window = window_.get();
    QObject::connect(new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), window),
                     &QShortcut::activated, window, [window] {
                         QWidget* at = QApplication::focusWidget();
                         if (at == nullptr || !window->isAncestorOf(at)) {
                             at = window;
                         }
                         const QPoint point = at == window ? QPoint(0, 0) : at->rect().center();
                         QContextMenuEvent event(QContextMenuEvent::Keyboard, point,
                                                 at->mapToGlobal(point));
                         QApplication::sendEvent(at, &event);
                     });
}

Form::~Form() = default;

void Form::show() {
    window_->fitAsShown();
    // The window itself holds the focus at first, so that no letter is under an unseen mark.
    window_->setFocus();
    window_->show();
}

void Form::showWidth(int letters, int word) { window_->showWidth(letters, word); }

double Form::scale() const { return window_->scale(); }

Form::Command Form::addCommand(std::string_view text, std::string_view keys,
                               std::function<void()> handler) {
    auto* action = new QAction(qs(text), window_.get());
    if (!keys.empty()) {
        action->setShortcuts(QKeySequence::listFromString(qs(keys)));
    }
    QObject::connect(action, &QAction::triggered, window_.get(),
                     [handler = std::move(handler)] { handler(); });
    window_->addAction(action);
    return Command(action);
}

void Form::Command::setEnabled(bool enabled) { action_->setEnabled(enabled); }

Form::Choice Form::addChoice(std::string_view text, std::function<void()> handler) {
    QAction* action = makeChoice(text, std::move(handler));
    window_->addAction(action);
    return Choice(action);
}

QAction* Form::makeChoice(std::string_view text, std::function<void()> handler) {
    // One set of choices a window: the menu draws them as one of a set (radio buttons), and
    // allows none chosen, as while a list of the player's own is in use.
    auto* group = window_->findChild<QActionGroup*>("choices");
    if (group == nullptr) {
        group = new QActionGroup(window_.get());
        group->setObjectName("choices");
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    }
    auto* action = new QAction(qs(text), group);
    action->setCheckable(true);
    // Choosing moves the mark before the handler runs; the game says where it belongs.
    const auto asWanted = [group] {
        for (QAction* choice : group->actions()) {
            choice->setChecked(choice->property(kWanted).toBool());
        }
    };
    QObject::connect(action, &QAction::triggered, window_.get(),
                     [asWanted, handler = std::move(handler)] {
                         asWanted();
                         handler();
                         asWanted();
                     });
    return action;
}

void Form::addSubmenu(std::string_view text, std::function<void(Submenu&)> fill) {
    auto* menu = new QMenu(qs(text), window_.get());
    window_->addAction(menu->menuAction());
    QObject::connect(menu, &QMenu::aboutToShow, menu,
                     [this, menu, fill = std::move(fill), filled = false]() mutable {
                         if (!std::exchange(filled, true)) {
                             Submenu submenu(this, menu);
                             fill(submenu);
                         }
                     });
}

Form::Choice Form::Submenu::addChoice(std::string_view text, std::function<void()> handler) {
    QAction* action = form_->makeChoice(text, std::move(handler));
    menu_->addAction(action);
    return Choice(action);
}

void Form::Submenu::addSeparator() { menu_->addSeparator(); }

void Form::Choice::setChecked(bool checked) {
    action_->setProperty(kWanted, checked);
    action_->setChecked(checked);
}

void Form::addSeparator() {
    auto* separator = new QAction(window_.get());
    separator->setSeparator(true);
    window_->addAction(separator);
}

void Form::close() { window_->close(); }

void Form::onClose(std::function<void()> handler) { window_->closeHandler = std::move(handler); }

std::string Form::place() const {
    // Where it is when not maximized, at the size the player gave it: not the one a long word
    // widened it to, nor the screen's when maximized.
    const QRect normal = window_->normalGeometry();
    const QSize size = window_->playerSize();
    return QString("%1 %2 %3 %4%5")
        .arg(normal.x())
        .arg(normal.y())
        .arg(size.width())
        .arg(size.height())
        .arg(window_->isMaximized() ? " maximized" : "")
        .toStdString();
}

void Form::restorePlace(const std::string& place) {
    const QStringList parts = qs(place).split(' ', Qt::SkipEmptyParts);
    if (parts.size() < 4 || parts.size() > 5 || (parts.size() == 5 && parts[4] != "maximized")) {
        return;
    }
    int at[4];
    for (int i = 0; i < 4; ++i) {
        bool number = false;
        at[i] = parts[i].toInt(&number);
        if (!number) {
            return;
        }
    }
    window_->restorePlace(QRect(at[0], at[1], at[2], at[3]), parts.size() == 5);
}

void Form::startOrder() { window_->startOrder(); }

void Form::setAccessibleDescription(const std::string& description) {
    window_->setAccessibleDescription(QString::fromStdString(description));
}

QWidget* Form::widget() const { return window_.get(); }

void Form::onKey(std::function<void(const std::string& key)> handler) {
    window_->keyHandler = std::move(handler);
}

}  // namespace platform
