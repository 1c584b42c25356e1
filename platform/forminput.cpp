// The player's input: the keys played, the keyboard's focus mark, the controls' order, closing.
#include "formwidget.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <string>

namespace platform {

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

}  // namespace platform
