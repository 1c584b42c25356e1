#pragma once

#include <QImage>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// A decoded picture. Copies are cheap and share their pixels, so a control showing a picture
// from the store holds the very same image.
class Picture {
public:
    Picture() = default;

    // width x height premultiplied ARGB values, row by row; the picture keeps them as they are.
    static Picture fromPixels(int width, int height, std::unique_ptr<std::uint32_t[]> pixels);

    bool isNull() const { return image_.isNull(); }
    bool sameAs(const Picture& other) const { return image_.cacheKey() == other.image_.cacheKey(); }
    const QImage& image() const { return image_; }

private:
    explicit Picture(QImage image) : image_(std::move(image)) {}
    QImage image_;
};

// The bytes of a file compiled into the program ("/pictures/blank.gif"); nullopt if there is none.
std::optional<std::string> builtInFile(const std::string& path);

}  // namespace platform
