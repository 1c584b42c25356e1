// The picture box's widget: its picture drawn at the board's scale.
#include "pictureboxwidget.h"

#include <QPainter>

#include "formwidget.h"

namespace platform {

// At the board's scale, as if the picture box were that much larger, from the rendition drawn
// for the board's density; where that density is the rendition's own, as at the board's own size,
// the rendition's pixels are the screen's, so a line of the gallows keeps its sharp edges. Drawn
// by the painter at every paint rather than from a scaled copy: at three device pixels to a pixel
// such a copy is megabytes of new memory at every step of a zoom, each page of it slower to
// touch for the first time than the painter is to draw it.
void PictureBoxWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const double scale = formOf(this)->scale();
    const double ratio = devicePixelRatioF();
    const int times = Picture::timesFor(scale * ratio);
    const QImage& image = picture.image(times, formOf(this)->ground());
    const bool pixelForPixel =
        times > 1 && (QSizeF(image.size()) * (scale * ratio / times)).toSize() == image.size();
    const double factor = pixelForPixel ? 1 / ratio : scale / times;
    if (factor != 1) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(factor, factor);
    }
    painter.drawImage(0, 0, image);
}

}  // namespace platform
