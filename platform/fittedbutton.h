#pragma once

#include <QFont>
#include <QPushButton>
#include <QString>

#include "placed.h"

namespace platform {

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

}  // namespace platform
