#include "picture.h"

namespace platform {

Picture Picture::fromResource(const char* path) {
    return Picture(QPixmap(QString::fromUtf8(path)));
}

}  // namespace platform
