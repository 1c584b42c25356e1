// What the board's controls share: the picture each shows.
#include "controls.h"

#include "imagewidget.h"
#include "pictureboxwidget.h"

namespace platform {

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
