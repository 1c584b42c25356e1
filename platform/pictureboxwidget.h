#pragma once

#include <QWidget>

#include "picture.h"
#include "placed.h"

namespace platform {

// The Qt widget behind a PictureBox, for the platform's own files: the game reaches it only
// through that.
class PictureBoxWidget final : public QWidget, public Placed {
public:
    using QWidget::QWidget;
    Picture picture;

protected:
    void paintEvent(QPaintEvent*) override;
};

}  // namespace platform
