#pragma once

#include <QFont>
#include <QPushButton>
#include <QString>

#include "fittedwidget.h"
#include "placed.h"

namespace platform {

// A push button whose caption is always whole, with room around it: with a desktop font too
// large for the button's fixed size, the caption's font is made just small enough to fit.
class FittedButton final : public FittedWidget<QPushButton>, public Placed {
public:
    FittedButton(const QString& caption, QWidget* parent) : FittedWidget(caption, parent) {}

    void fit() override;

protected:
    // Fitted as it shows, with the fonts of the screen it shows on; measuring before that would
    // load a second set of fonts just for the measuring.
    void showEvent(QShowEvent* event) override;

private:
    bool fits(const QFont& font) const;
};

}  // namespace platform
