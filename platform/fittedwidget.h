#pragma once

#include <QEvent>
#include <QFont>
#include <QWidget>
#include <utility>

namespace platform {

// A widget whose text is fitted to its place on the board: fitted again as it is resized while
// it shows, and whenever the window's font changes, as the desktop's does: the widget's own
// font, once shrunk or scaled with the board, would otherwise no longer follow it.
template <class Widget>
class FittedWidget : public Widget {
public:
    // Fits the text to the widget's place at the board's present scale, from windowFont().
    virtual void fit() = 0;

protected:
    // Widget's own arguments; its parent is the window.
    template <class... Arguments>
    explicit FittedWidget(Arguments&&... arguments)
        : Widget(std::forward<Arguments>(arguments)...) {
        this->parentWidget()->installEventFilter(this);
    }

    // Fitted only while it shows: measuring text loads the fonts, and most games never show a
    // notice.
    void resizeEvent(QResizeEvent* event) override {
        Widget::resizeEvent(event);
        if (this->isVisible()) {
            fit();
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == this->parentWidget() && event->type() == QEvent::FontChange &&
            this->isVisible()) {
            fit();  // from the window's new font, which is set by now
        }
        return false;
    }

    // The window's font, which the widget follows again as it changes: where every fit starts.
    QFont windowFont() {
        if (this->testAttribute(Qt::WA_SetFont)) {
            this->setFont(QFont());
        }
        return this->font();
    }
};

}  // namespace platform
