#pragma once

#include <QPixmap>

namespace platform {

// A decoded picture. Copies are cheap and share their pixels, so a control showing a picture
// from the store holds the very same image.
class Picture {
public:
    Picture() = default;

    // Decodes an image compiled into the program, in the named format ("gif", ...); a null
    // picture when it is missing or unreadable.
    static Picture fromResource(const char* path, const char* format);

    bool isNull() const { return pixmap_.isNull(); }
    bool sameAs(const Picture& other) const {
        return pixmap_.cacheKey() == other.pixmap_.cacheKey();
    }
    const QPixmap& pixmap() const { return pixmap_; }

private:
    explicit Picture(QPixmap pixmap) : pixmap_(std::move(pixmap)) {}
    QPixmap pixmap_;
};

}  // namespace platform
