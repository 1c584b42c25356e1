#pragma once

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <functional>
#include <string>

#include "picture.h"
#include "twips.h"

namespace platform {

class Placed;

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

}  // namespace platform
