#pragma once

#include <QMessageBox>

class QWidget;

namespace platform {

// A message box that opens whole on the screen's free area, frame and all. Qt sizes a box's text
// to half the screen's width and wraps the rest, however much room there is, and lets a box grow
// as wide as the screen, frame or no frame: this one gives its text the width it needs on one
// line, as far as the screen holds it, room for its caption in the window manager's title bar,
// and no more width than the screen has. Its text, font and buttons are set before it shows.
class FittedMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void keepToTheScreen();  // after Qt has sized the box, which it does again at every layout
};

// What a window manager's frame may take around a dialog before it is known: a title bar and
// borders, with a little to spare, so that no dialog is as wide as the screen.
inline constexpr QSize kFrameAllowance(40, 48);

// The most room a dialog near a window may take on the screen's free area, frame and all.
QSize roomNear(const QWidget* window);

// A window manager on X11 frames a window only once it is mapped, and may place it anew then: by
// its first paint the frame is known, and it is moved inside once more where it must be. Called
// with every event of the dialog.
void keptOnceFramed(QWidget* dialog, QEvent* event);

// A dialog of ours, kept inside the screen's free area, frame and all, as it shows.
template <typename Dialog>
class Kept final : public Dialog {
public:
    using Dialog::Dialog;

protected:
    bool event(QEvent* event) override {
        const bool handled = Dialog::event(event);
        keptOnceFramed(this, event);
        return handled;
    }
};

}  // namespace platform
