#include "picture.h"

#include <QImage>
#include <QResource>

namespace platform {

Picture Picture::fromPixels(int width, int height, std::unique_ptr<std::uint32_t[]> pixels) {
    // Already in the format the painter draws fastest from, so the image takes the pixels over
    // rather than copying them.
    std::uint32_t* data = pixels.release();
    return Picture(QImage(
        reinterpret_cast<uchar*>(data), width, height, width * int(sizeof *data),
        QImage::Format_ARGB32_Premultiplied,
        [](void* owned) { delete[] static_cast<std::uint32_t*>(owned); }, data));
}

std::optional<std::string> builtInFile(const std::string& path) {
    const QResource resource(QString::fromStdString(":" + path));
    if (!resource.isValid()) {
        return std::nullopt;
    }
    const QByteArray bytes = resource.uncompressedData();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

}  // namespace platform
