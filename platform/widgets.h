#pragma once

// The Qt widgets behind the platform's handles (Form, PictureBox, CommandButton and the elements
// of a ControlArray), for the platform's own files: the game reaches them only through those.

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <string_view>

#include "controls.h"
#include "picture.h"
#include "twips.h"

namespace platform {

inline QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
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

// The window of a Form: the board, zoomed with the window and kept on the screen, its keys, the
// keyboard's focus mark and the order in which its controls are read.
class FormWidget final : public QWidget {
public:
    explicit FormWidget(Rect board)
        : board_(board), lettersWidth_(board.width), boardWidth_(board.width) {}

    std::function<void(const std::string&)> keyHandler;
    std::function<void()> closeHandler;

    // Puts the window at place (its client area), maximized or not, where that lies whole on a
    // screen's free area now, and takes its size for the one the player chose.
    void restorePlace(QRect place, bool maximized);

    // The size the player gave the window, which it comes back to after a long word; before
    // they give one, the board's own size at scale 1. Never a size the window took by itself.
    QSize playerSize() const;

    // How many times its own size the board is drawn: the largest scale at which the board and
    // the whole row of tiles fit in the window, and never under half size.
    double scale() const { return scale_; }

    // The board follows the desktop's palette: light grey, the colour its artwork was first drawn
    // on, under a light palette, and under a dark one (windows darker than their text) the
    // palette's own window colour, darkened where needed for the pictures drawn for it. Read
    // from the palette at every paint, so a palette changed while the game runs shows at once.
    Ground ground() const;
    QColor boardColour() const;

    // Where a place on the board lies in the window at the present scale, the board centred in
    // the room the window has. Each edge is rounded on its own, so neighbours stay neighbours at
    // every scale.
    QRect onScreen(Rect r) const;

    void setPlace(QWidget* control, Placed* placed, Rect r);

    // From now on the board's letters need the width letters, and the word on it the width
    // word, in the board's own units: see fitWidth.
    void showWidth(int letters, int word);

    // The player's size, or wider where the word needs more at the scale their size gives the
    // board, so that the board keeps the size they gave it; never wider than the screen's free
    // area holds with the frame. The scale is the one the player's size gives this board,
    // never the one a widening gave, so the width for a word is the same at every game and
    // every start, and a short word after a long one has the player's size back.
    void fitWidth();

    // As it shows: fitted to the screen with its frame, where the window system knows the frame
    // already (see fitOnceFramed for where it does not).
    void fitAsShown();

    // Where the window's place would put part of it outside the screen's free area (a small
    // screen, a large scale, panels), it moves just enough to lie inside, its left and top edges
    // first.
    void keepOnScreen();

    // The focus mark shows once the player moves the focus with the keyboard, and hides again
    // at a click: a mouse player never sees it, a keyboard player always does.
    bool focusShown() const { return focusShown_; }
    void setFocusShown(bool shown);

    // Watches a control for the keys that move the focus and for clicks.
    void watch(QWidget* control) { control->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override;

    // Puts control after the last one ordered: assistive technology reads a window's controls in
    // the order of its children, and Tab follows the focus chain.
    void orderNext(QWidget* control);
    void startOrder() { lastInOrder_ = nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;

    void resizeEvent(QResizeEvent* event) override;

    void changeEvent(QEvent* event) override;

    void keyPressEvent(QKeyEvent* event) override;

    void closeEvent(QCloseEvent* event) override;

private:
    static double toPixelsF(int twips) { return double(twips) / kTwipsPerPixel; }

    double scaleFor(QSize window, int boardWidth) const;

    // Where the board's corner lies at scale in the window as large as it is now: in the middle
    // of whatever room the board leaves, across or down.
    QPoint boardCorner(double scale) const;

    // A window manager on X11 frames the window only once it is mapped, so a window fitted to
    // the screen as it showed can have its frame partly off the screen. Once the frame is known
    // (from the first paint on, asked again for a few seconds on a busy desktop) the window is
    // fitted again, once, unless its size is no longer the one it showed at: sizes given since
    // are the player's or the window manager's.
    void fitOnceFramed(int triesLeft);

    // The frame as the window system tells it now. The widget's own frameGeometry() keeps the
    // frame it first heard of, which on a busy desktop can be one the window manager had not yet
    // drawn (a 1x1 frame inside the window); the window asks again once the frame changes.
    QRect frame() const;
    bool frameKnown() const;

    // Within the screen's free area, frame and all: narrowed where it is wider, and moved where
    // part of it lies outside.
    void fitToScreen();

    QRect freeArea() const;

    // Every control to its place at the window's present scale.
    void layOut();

    Rect board_;        // the board's own size
    int lettersWidth_;  // at least the board's own width, more for a longer alphabet
    int boardWidth_;    // at least lettersWidth_, more for a long word
    double scale_ = 1;
    QPoint corner_;        // where the board's corner lies in the window
    QSize playerSize_;     // the size the player last gave the window; none yet where invalid
    QSize playerSizeWas_;  // the one before it, for a maximizing told after its new size
    QSize asked_;          // the size this window last asked for itself, until it comes
    bool focusShown_ = false;
    bool framed_ = false;        // painted once: the frame is asked for from then on
    bool fittedFramed_ = false;  // fitted with its frame known
    QSize shownSize_;
    QPointer<QWidget> lastInOrder_;
};

inline FormWidget* formOf(const QWidget* control) {
    return static_cast<FormWidget*>(control->window());
}

// A push button whose caption is always whole, with room around it: with a desktop font too
// large for the button's fixed size, the caption's font is made just small enough to fit.
class FittedButton final : public QPushButton, public Placed {
public:
    // Fitted again whenever the window's font changes, as the desktop's does: the button's own
    // font, once shrunk, would otherwise no longer follow it.
    FittedButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
        parent->installEventFilter(this);
    }

    void fit();

protected:
    // Fitted as it shows, with the fonts of the screen it shows on; measuring before that would
    // load a second set of fonts just for the measuring.
    void showEvent(QShowEvent* event) override;

    void resizeEvent(QResizeEvent* event) override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool fits(const QFont& font) const;
};

// Text in a place of the board, wrapped at its width (a path between its folders), at the size
// the board's text has at the board's scale, which stays readable at any scale. Where the text
// needs more lines than its place holds, the last line that fits ends in "…" and the whole text
// shows as the label's tooltip; what the label says to assistive technology is always the whole.
class FittedLabel final : public QLabel, public Placed {
public:
    explicit FittedLabel(QWidget* parent) : QLabel(parent) {
        setWordWrap(true);
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        parent->installEventFilter(this);
    }

    void fit();

    // Whether the whole text shows in its place.
    bool whole() const { return whole_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList lines_;  // as they are painted
    bool whole_ = true;
};

class ImageWidget final : public QWidget, public Placed {
public:
    ImageWidget(QWidget* parent, int index, ControlArray::Role accessibleRole,
                std::shared_ptr<std::function<void(int)>> handler);

    Picture picture;
    const ControlArray::Role role;

    bool clickable() const { return !isHidden() && isEnabled() && *handler_; }

    void click();

protected:
    // Painted again as the focus comes and goes (QWidget's own focus events do that), so the
    // mark follows it.
    void paintEvent(QPaintEvent*) override;

    // Arrows move along a row and between the rows; Space and Enter press the letter under the
    // mark. Anything else goes on to the window, which plays letter keys as before.
    void keyPressEvent(QKeyEvent* event) override;

    void mousePressEvent(QMouseEvent* event) override;

    // A click is a press and a release on the same control, as on any button.
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // To the nearest letter still in play in that direction: along the row for dx, in the next
    // row up or down for dy, the one nearest in x.
    void moveFocus(int dx, int dy);

    int index_;
    bool pressed_ = false;
    std::shared_ptr<std::function<void(int)>> handler_;
};

}  // namespace platform
