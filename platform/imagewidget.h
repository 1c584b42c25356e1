#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "controlarray.h"
#include "picture.h"
#include "placed.h"

namespace platform {

// An element of a ControlArray: the Qt widget behind an ImageControl, for the platform's own
// files, which the game reaches only through that.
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
