#include "picture.h"

#include <QImageReader>

namespace platform {

Picture Picture::fromBuiltIn(const char* path, const char* format) {
    // Naming the format spares the reader from asking every image plugin whether it knows the
    // file. Kept in the format the painter draws fastest from, so no control converts it again.
    QImageReader reader(":" + QString::fromUtf8(path), format);
    return Picture(reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

}  // namespace platform
