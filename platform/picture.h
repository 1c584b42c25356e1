#pragma once

#include <QPixmap>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// A decoded picture. Copies are cheap and share their pixels, so a control showing a picture
// from the store holds the very same image.
class Picture {
public:
    Picture() = default;

    // width x height premultiplied ARGB values, row by row.
    static Picture fromPixels(int width, int height, const std::uint32_t* pixels);

    bool isNull() const { return pixmap_.isNull(); }
    bool sameAs(const Picture& other) const {
        return pixmap_.cacheKey() == other.pixmap_.cacheKey();
    }
    const QPixmap& pixmap() const { return pixmap_; }

private:
    explicit Picture(QPixmap pixmap) : pixmap_(std::move(pixmap)) {}
    QPixmap pixmap_;
};

// The bytes of a file compiled into the program ("/pictures/blank.gif"); nullopt if there is none.
std::optional<std::string> builtInFile(const std::string& path);

}  // namespace platform
