#include "picture.h"

#include <QImage>
#include <QResource>
#include <cstring>

namespace platform {

Picture Picture::fromPixels(int width, int height, const std::uint32_t* pixels) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        std::memcpy(image.scanLine(y), pixels + std::size_t(y) * std::size_t(width),
                    std::size_t(width) * sizeof *pixels);
    }
    return Picture(QPixmap::fromImage(std::move(image)));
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
