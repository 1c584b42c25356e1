#pragma once

#include <QImage>

namespace platform {

// A decoded picture. Copies are cheap and share their pixels, so a control showing a picture
// from the store holds the very same image.
class Picture {
public:
    Picture() = default;

    // Decodes an image compiled into the program ("/pictures/blank.gif") in the named format
    // ("gif"); a null picture when it is missing or cannot be decoded.
    static Picture fromBuiltIn(const char* path, const char* format);

    bool isNull() const { return image_.isNull(); }
    bool sameAs(const Picture& other) const { return image_.cacheKey() == other.image_.cacheKey(); }
    const QImage& image() const { return image_; }

private:
    explicit Picture(QImage image) : image_(std::move(image)) {}
    QImage image_;
};

}  // namespace platform
