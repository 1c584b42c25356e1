#include "picture.h"

#include <QImageReader>

namespace platform {

Picture Picture::fromResource(const char* path, const char* format) {
    // Naming the format spares the reader from asking every image plugin whether it knows the file.
    QImageReader reader(QString::fromUtf8(path), format);
    return Picture(QPixmap::fromImage(reader.read()));
}

}  // namespace platform
