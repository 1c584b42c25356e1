#include "controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QString>
#include <QStyleOptionButton>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>

namespace platform {

namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The colour the artwork was drawn on. The board keeps it whatever the desktop's palette: the red
// letters were drawn for a light ground and lose their contrast on a dark one.
const QColor kBoardColour(239, 239, 239);

// The smallest the board gets: half its own size.
constexpr double kSmallestScale = 0.5;

// How much of a letter still shows once its game is over.
constexpr double kDimmed = 0.35;

// Where a menu choice keeps whether the game wants its check mark shown.
constexpr const char* kWanted = "scrivletChecked";

}  // namespace

void scaleFont(QFont& font, double scale) {
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * scale);
    } else if (font.pixelSize() > 0) {
        font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * scale))));
    }
}

// A control with a place on the board, in the board's own units; where it is on the screen
// follows from that and the board's scale.
class Placed {
public:
    Rect place;

protected:
    ~Placed() = default;
};

class PictureBoxWidget final : public QWidget, public Placed {
public:
    using QWidget::QWidget;
    Picture picture;

protected:
    void paintEvent(QPaintEvent*) override;
};

class FormWidget final : public QWidget {
public:
    explicit FormWidget(Rect board) : board_(board), boardWidth_(board.width) {}

    std::function<void(char)> keyHandler;

    // How many times its own size the board is drawn: the largest scale at which the board and
    // the whole row of tiles fit in the window, and never under half size.
    double scale() const { return scale_; }

    // Where a place on the board lies in the window at the present scale. Each edge is rounded
    // on its own, so neighbours stay neighbours at every scale.
    QRect onScreen(Rect r) const {
        const auto at = [this](int twips) {
            return int(std::lround(twips * scale_ / kTwipsPerPixel));
        };
        const int left = at(r.left), top = at(r.top);
        return QRect(left, top, at(r.left + r.width) - left, at(r.top + r.height) - top);
    }

    void setPlace(QWidget* control, Placed* placed, Rect r) {
        placed->place = r;
        control->setGeometry(onScreen(r));
    }

    // From now on the board is at least this wide, in its own units: the window widens to show
    // all of it, within the screen's free area, and where that is not enough the board zooms out.
    void showWidth(int twips) {
        const int needed = std::max(board_.width, twips);
        // Told to the window system only when it changes: most words need no more than the
        // board, and every game starts with one.
        if (needed != boardWidth_ || minimumWidth() == 0) {
            boardWidth_ = needed;
            setMinimumSize(int(std::ceil(toPixelsF(boardWidth_) * kSmallestScale)),
                           int(std::ceil(toPixelsF(board_.height) * kSmallestScale)));
        }
        fitWidth();
        layOut();
    }

    // Wide enough for the whole board at the scale the player chose, so that the board keeps
    // the size they gave it, and never wider than the screen's free area holds with the frame.
    // With toScreen, also narrowed to that where it is wider already. The scale is the player's
    // own, never the one a widening gave, so the width for a word is the same at every game.
    void fitWidth(bool toScreen = false) {
        if (isMaximized() || isFullScreen()) {
            return;
        }
        const int wanted = int(std::ceil(toPixelsF(boardWidth_) * chosenScale_ - 1e-9));
        if (wanted <= width() && !toScreen) {
            return;  // every game with a word that fits: nothing to ask of the window system
        }
        const int widest = freeArea().width() - (frameGeometry().width() - geometry().width());
        int fitted = std::max(width(), std::min(wanted, widest));
        if (fitted > widest && widest >= minimumWidth()) {
            fitted = widest;
        }
        if (fitted != width() && fitted > 0) {
            asked_ = QSize(fitted, height());
            resize(asked_);
            keepOnScreen();
        }
    }

    // As it shows: fitted to the screen with its frame, where the window system knows the frame
    // already (see fitOnceFramed for where it does not).
    void fitAsShown() {
        create();
        fitToScreen();
        shownSize_ = size();
    }

    // Where the window's place would put part of it outside the screen's free area (a small
    // screen, a large scale, panels), it moves just enough to lie inside, its left and top edges
    // first.
    void keepOnScreen() {
        const QRect free = freeArea();
        if (free.isEmpty()) {
            return;
        }
        // The frame, where the window system has drawn one yet, goes inside as well.
        const QRect frame = frameGeometry();
        QRect place = frame;
        place.moveRight(std::min(place.right(), free.right()));
        place.moveBottom(std::min(place.bottom(), free.bottom()));
        place.moveLeft(std::max(place.left(), free.left()));
        place.moveTop(std::max(place.top(), free.top()));
        if (place != frame) {
            setGeometry(geometry().translated(place.topLeft() - frame.topLeft()));
        }
    }

    // The focus mark shows once the player moves the focus with the keyboard, and hides again
    // at a click: a mouse player never sees it, a keyboard player always does.
    bool focusShown() const { return focusShown_; }
    void setFocusShown(bool shown) {
        if (shown != focusShown_) {
            focusShown_ = shown;
            if (QWidget* focused = focusWidget()) {
                focused->update();
            }
        }
    }

    // Watches a control for the keys that move the focus and for clicks.
    void watch(QWidget* control) { control->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override {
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

    // Puts control after the last one ordered: assistive technology reads a window's controls in
    // the order of its children, and Tab follows the focus chain.
    void orderNext(QWidget* control) {
        control->raise();  // no two controls overlap, so nothing on the screen changes
        if (control->focusPolicy() != Qt::NoFocus) {
            if (lastInOrder_) {
                QWidget::setTabOrder(lastInOrder_, control);
            }
            lastInOrder_ = control;
        }
    }
    void startOrder() { lastInOrder_ = nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter(this).fillRect(event->rect(), kBoardColour);
        if (!framed_) {
            framed_ = true;
            QTimer::singleShot(0, this, [this] { fitOnceFramed(); });
        }
    }

    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        layOut();
        // A size this window did not ask for is the player's (or their window manager's): the
        // board's size then is the one they chose.
        if (size() != asked_) {
            chosenScale_ = scale_;
        }
        asked_ = QSize();
    }

    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        const bool plain = (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0;
        char pressed = 0;
        if (plain && key >= Qt::Key_A && key <= Qt::Key_Z) {
            pressed = char('A' + (key - Qt::Key_A));
        } else if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            pressed = '\n';
        } else if (plain && key == Qt::Key_Space) {
            pressed = ' ';
        }
        if (pressed == 0 || !keyHandler) {
            QWidget::keyPressEvent(event);
            return;
        }
        keyHandler(pressed);
    }

private:
    static double toPixelsF(int twips) { return double(twips) / kTwipsPerPixel; }

    double scaleFor(QSize window, int boardWidth) const {
        return std::max(kSmallestScale, std::min(window.width() / toPixelsF(boardWidth),
                                                 window.height() / toPixelsF(board_.height)));
    }

    // A window manager on X11 frames the window only once it is mapped, so a window fitted to
    // the screen as it showed can have its frame partly off the screen. By the first paint the
    // frame is known, and the window is fitted again, once, unless its size is no longer the one
    // it showed at: sizes given since are the player's or the window manager's.
    void fitOnceFramed() {
        if (size() == shownSize_ && frameGeometry().size() != size()) {
            fitToScreen();
        }
    }

    // Within the screen's free area, frame and all: narrowed where it is wider, and moved where
    // part of it lies outside.
    void fitToScreen() {
        fitWidth(true);
        layOut();
        keepOnScreen();
    }

    QRect freeArea() const {
        const QScreen* screen = this->screen();
        if (screen == nullptr) {
            screen = QGuiApplication::primaryScreen();
        }
        return screen == nullptr ? QRect() : screen->availableGeometry();
    }

    // Every control to its place at the window's present scale.
    void layOut() {
        const double scale = scaleFor(size(), boardWidth_);
        if (scale == scale_) {
            return;
        }
        scale_ = scale;
        for (QObject* child : children()) {
            if (auto* placed = dynamic_cast<Placed*>(child)) {
                auto* control = static_cast<QWidget*>(child);  // every placed control is one
                control->setGeometry(onScreen(placed->place));
                control->update();
            }
        }
    }

    Rect board_;      // the board's own size
    int boardWidth_;  // at least the board's own width, more for a long word
    double scale_ = 1;
    double chosenScale_ = 1;  // the board's scale in the size the player last gave the window
    QSize asked_;             // the size this window last asked for itself, until it comes
    bool focusShown_ = false;
    bool framed_ = false;
    QSize shownSize_;
    QPointer<QWidget> lastInOrder_;
};

namespace {
FormWidget* formOf(const QWidget* control) { return static_cast<FormWidget*>(control->window()); }
}  // namespace

// At the board's scale, as if the picture box were that much larger, and smoothed there; at the
// board's own size the picture's pixels are the screen's.
void PictureBoxWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const double scale = formOf(this)->scale();
    if (scale != 1) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(scale, scale);
    }
    painter.drawImage(0, 0, picture.image());
}

// A push button whose caption is always whole: with a desktop font too large for the button's
// fixed size, the caption's font is made just small enough to fit.
class FittedButton final : public QPushButton, public Placed {
public:
    FittedButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

    void fit() {
        fitting_ = true;
        // From the font the button has of itself, which is left alone wherever it fits on a
        // board at its own size, and grows and shrinks with the board.
        if (testAttribute(Qt::WA_SetFont)) {
            setFont(QFont());
        }
        QFont font = this->font();
        const double scale = formOf(this)->scale();
        if (scale != 1) {
            scaleFont(font, scale);
            setFont(font);
        }
        if (!fits(font)) {
            while (!fits(font) && font.pointSizeF() > 4) {
                font.setPointSizeF(font.pointSizeF() - 0.5);
            }
            setFont(font);
        }
        fitting_ = false;
    }

protected:
    // Fitted as it shows, with the fonts of the screen it shows on; measuring before that would
    // load a second set of fonts just for the measuring.
    void showEvent(QShowEvent* event) override {
        fit();
        QPushButton::showEvent(event);
    }

    void resizeEvent(QResizeEvent* event) override {
        QPushButton::resizeEvent(event);
        if (isVisible()) {
            fit();
        }
    }

    void changeEvent(QEvent* event) override {
        QPushButton::changeEvent(event);
        if (event->type() == QEvent::FontChange && !fitting_ && isVisible()) {
            fit();
        }
    }

    bool event(QEvent* event) override {
        const bool handled = QPushButton::event(event);
        if (event->type() == QEvent::ApplicationFontChange && isVisible()) {
            fit();  // the desktop's font changed
        }
        return handled;
    }

private:
    bool fits(const QFont& font) const {
        QStyleOptionButton option;
        initStyleOption(&option);
        const QFontMetrics metrics(font);
        const QSize caption(metrics.horizontalAdvance(text()), metrics.height());
        return style()->sizeFromContents(QStyle::CT_PushButton, &option, caption, this).width() <=
               width();
    }

    bool fitting_ = false;
};

class ImageWidget final : public QWidget, public Placed {
public:
    ImageWidget(QWidget* parent, int index, ControlArray::Role accessibleRole,
                std::shared_ptr<std::function<void(int)>> handler)
        : QWidget(parent), role(accessibleRole), index_(index), handler_(std::move(handler)) {
        if (role == ControlArray::Role::Button) {
            // Reached with Tab and the arrow keys; a click does not take the focus.
            setFocusPolicy(Qt::TabFocus);
        }
    }

    Picture picture;
    const ControlArray::Role role;

    bool clickable() const { return !isHidden() && isEnabled() && *handler_; }

    void click() {
        if (clickable()) {
            (*handler_)(index_);  // may open a modal box; nothing of this widget is used after it
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Drawn from the full-size artwork each time, so it stays smooth at any screen density.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (!isEnabled()) {
            // A letter left on the board of a finished game: there, but not to be played.
            painter.setOpacity(kDimmed);
        }
        painter.drawImage(rect(), picture.image());
        if (hasFocus() && formOf(this)->focusShown()) {
            painter.setOpacity(1);
            const int pen = std::max(2, int(2 * formOf(this)->scale()));
            painter.setPen(QPen(palette().color(QPalette::Highlight), pen));
            painter.drawRect(QRectF(rect()).adjusted(pen / 2.0, pen / 2.0, -pen / 2.0, -pen / 2.0));
        }
    }

    void focusInEvent(QFocusEvent* event) override {
        update();
        QWidget::focusInEvent(event);
    }

    void focusOutEvent(QFocusEvent* event) override {
        update();
        QWidget::focusOutEvent(event);
    }

    // Arrows move along a row and between the rows; Space and Enter press the letter under the
    // mark. Anything else goes on to the window, which plays letter keys as before.
    void keyPressEvent(QKeyEvent* event) override {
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

    void mousePressEvent(QMouseEvent* event) override {
        pressed_ = event->button() == Qt::LeftButton;
    }

    // A click is a press and a release on the same control, as on any button.
    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool clicked = pressed_ && event->button() == Qt::LeftButton &&
                             rect().contains(event->position().toPoint());
        pressed_ = false;
        if (clicked) {
            click();
        }
    }

private:
    // To the nearest letter still in play in that direction: along the row for dx, in the next
    // row up or down for dy, the one nearest in x.
    void moveFocus(int dx, int dy) {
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

    int index_;
    bool pressed_ = false;
    std::shared_ptr<std::function<void(int)>> handler_;
};

// Image controls present themselves as buttons that can be pressed, or as pictures; the picture
// box as a picture. Qt would call all of them plain client areas.
class AccessibleImage final : public QAccessibleWidget {
public:
    explicit AccessibleImage(ImageWidget* widget)
        : QAccessibleWidget(widget, widget->role == ControlArray::Role::Button
                                        ? QAccessible::Button
                                        : QAccessible::Graphic) {}

    QStringList actionNames() const override {
        return image()->role == ControlArray::Role::Button && image()->clickable()
                   ? QStringList{pressAction()}
                   : QStringList{};
    }

    void doAction(const QString& action) override {
        if (action == pressAction() && image()->role == ControlArray::Role::Button) {
            image()->click();
        }
    }

private:
    ImageWidget* image() const { return static_cast<ImageWidget*>(widget()); }
};

namespace {
QAccessibleInterface* accessibleControl(const QString&, QObject* object) {
    if (auto* image = dynamic_cast<ImageWidget*>(object)) {
        return new AccessibleImage(image);
    }
    if (auto* box = dynamic_cast<PictureBoxWidget*>(object)) {
        return new QAccessibleWidget(box, QAccessible::Graphic);
    }
    // A window, which screen readers present as one (a plain widget would be a mere filler).
    if (auto* form = dynamic_cast<FormWidget*>(object)) {
        return new QAccessibleWidget(form, QAccessible::Window);
    }
    return nullptr;
}

void installAccessibility() {
    static const bool installed = (QAccessible::installFactory(accessibleControl), true);
    (void)installed;
}
}  // namespace

Form::Form(std::string_view name, std::string_view caption, Rect clientArea)
    : window_(std::make_unique<FormWidget>(clientArea)) {
    installAccessibility();
    window_->setObjectName(qs(name));
    window_->setWindowTitle(qs(caption));
    window_->setGeometry(window_->onScreen(clientArea));
    window_->showWidth(clientArea.width);
    window_->watch(window_.get());
    // Ctrl+W closes the game, as on any desktop; a message box keeps its own keys.
    QObject::connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), window_.get()),
                     &QShortcut::activated, window_.get(), &QWidget::close);
    window_->setContextMenuPolicy(Qt::ActionsContextMenu);
}

Form::~Form() = default;

void Form::show() {
    window_->fitAsShown();
    // The window itself holds the focus at first, so that no letter is under an unseen mark.
    window_->setFocus();
    window_->show();
}

void Form::showWidth(int width) { window_->showWidth(width); }

double Form::scale() const { return window_->scale(); }

void Form::addCommand(std::string_view text, std::string_view keys, std::function<void()> handler) {
    auto* action = new QAction(qs(text), window_.get());
    if (!keys.empty()) {
        action->setShortcut(QKeySequence(qs(keys)));
    }
    QObject::connect(action, &QAction::triggered, window_.get(),
                     [handler = std::move(handler)] { handler(); });
    window_->addAction(action);
}

Form::Choice Form::addChoice(std::string_view text, std::function<void()> handler) {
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
    window_->addAction(action);
    return Choice(action);
}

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

void Form::startOrder() { window_->startOrder(); }

void Form::setAccessibleDescription(const std::string& description) {
    window_->setAccessibleDescription(QString::fromStdString(description));
}

QWidget* Form::widget() const { return window_.get(); }

void Form::onKey(std::function<void(char key)> handler) {
    window_->keyHandler = std::move(handler);
}

PictureBox::PictureBox(Form& form, std::string_view name, Rect place)
    : widget_(new PictureBoxWidget(form.widget())) {
    widget_->setObjectName(qs(name));
    formOf(widget_)->watch(widget_);
    formOf(widget_)->setPlace(widget_, widget_, place);
}

void PictureBox::setPicture(const Picture& picture) {
    widget_->picture = picture;
    widget_->update();
}

void PictureBox::orderNext() { formOf(widget_)->orderNext(widget_); }

void PictureBox::setAccessibleName(const std::string& name) {
    widget_->setAccessibleName(QString::fromStdString(name));
}

CommandButton::CommandButton(Form& form, std::string_view name, std::string_view caption,
                             Rect place)
    : button_(new FittedButton(qs(caption), form.widget())) {
    button_->setObjectName(qs(name));
    formOf(button_)->watch(button_);
    formOf(button_)->setPlace(button_, static_cast<FittedButton*>(button_), place);
}

void CommandButton::setVisible(bool visible) { button_->setVisible(visible); }

void CommandButton::orderNext() { formOf(button_)->orderNext(button_); }

bool CommandButton::visible() const { return !button_->isHidden(); }

void CommandButton::click() {
    if (visible()) {
        button_->click();
    }
}

void CommandButton::onClick(std::function<void()> handler) {
    QObject::connect(button_, &QPushButton::clicked, button_,
                     [handler = std::move(handler)] { handler(); });
}

void ImageControl::setPicture(const Picture& picture) {
    widget_->picture = picture;
    widget_->update();
}

int ImageControl::left() const { return widget_->place.left; }
void ImageControl::setLeft(int left) {
    Rect place = widget_->place;
    place.left = left;
    formOf(widget_)->setPlace(widget_, widget_, place);
}
int ImageControl::top() const { return widget_->place.top; }
void ImageControl::setTop(int top) {
    Rect place = widget_->place;
    place.top = top;
    formOf(widget_)->setPlace(widget_, widget_, place);
}
int ImageControl::width() const { return widget_->place.width; }
void ImageControl::setVisible(bool visible) { widget_->setVisible(visible); }
void ImageControl::orderNext() { formOf(widget_)->orderNext(widget_); }
void ImageControl::setEnabled(bool enabled) { widget_->setEnabled(enabled); }

void ImageControl::setAccessibleName(const std::string& name) {
    widget_->setAccessibleName(QString::fromStdString(name));
}

void ImageControl::setAccessibleDescription(const std::string& description) {
    widget_->setAccessibleDescription(QString::fromStdString(description));
}

ControlArray::ControlArray(Form& form, std::string_view name, Role role)
    : parent_(form.widget()),
      name_(name),
      role_(role),
      handler_(std::make_shared<std::function<void(int)>>()) {}

ImageWidget* ControlArray::make(int k) {
    assert(k >= 0 && !exists(k));
    if (std::size_t(k) >= elements_.size()) {
        elements_.resize(std::size_t(k) + 1, nullptr);
        designTime_.resize(std::size_t(k) + 1, false);
    }
    auto* widget = new ImageWidget(parent_, k, role_, handler_);
    widget->setObjectName(qs(name_ + "(" + std::to_string(k) + ")"));
    formOf(widget)->watch(widget);
    elements_[std::size_t(k)] = widget;
    return widget;
}

void ControlArray::place(int k, Rect where, const Picture& picture) {
    ImageWidget* widget = make(k);
    designTime_[std::size_t(k)] = true;
    formOf(widget)->setPlace(widget, widget, where);
    widget->picture = picture;
    widget->show();
}

void ControlArray::create(int k) {
    const ImageWidget* model = elements_.at(0);
    ImageWidget* widget = make(k);
    widget->picture = model->picture;
    formOf(widget)->setPlace(widget, widget, model->place);
    widget->setEnabled(model->isEnabled());
    widget->hide();
}

void ControlArray::destroy(int k) {
    assert(exists(k) && !designTime_[std::size_t(k)]);
    delete elements_[std::size_t(k)];
    elements_[std::size_t(k)] = nullptr;
}

bool ControlArray::exists(int k) const {
    return k >= 0 && std::size_t(k) < elements_.size() && elements_[std::size_t(k)] != nullptr;
}

ImageControl ControlArray::operator[](int k) const {
    assert(exists(k));
    return ImageControl(elements_[std::size_t(k)]);
}

void ControlArray::onClick(std::function<void(int)> handler) { *handler_ = std::move(handler); }

void ControlArray::click(int k) {
    if (exists(k)) {
        elements_[std::size_t(k)]->click();
    }
}

const Picture* shownPicture(const QWidget* control) {
    if (const auto* image = dynamic_cast<const ImageWidget*>(control)) {
        return &image->picture;
    }
    if (const auto* box = dynamic_cast<const PictureBoxWidget*>(control)) {
        return &box->picture;
    }
    return nullptr;
}
}  // namespace platform
