#pragma once

#include <QString>
#include <string_view>

namespace platform {

// The game's UTF-8 text as Qt's.
inline QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace platform
