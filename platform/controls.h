#pragma once

// The controls on the board, as the game's own names have them: one header for all of them.

#include "commandbutton.h"
#include "controlarray.h"
#include "imagecontrol.h"
#include "label.h"
#include "picture.h"
#include "picturebox.h"

class QWidget;

namespace platform {

// The picture a picture box or image control is showing, or null for any other widget. For tests
// and for describing the board to assistive technology.
const Picture* shownPicture(const QWidget* control);

}  // namespace platform
