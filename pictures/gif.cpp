#include "gif.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace {

// The bytes of a GIF, read front to back; reading past the end only sets a flag.
class Bytes {
public:
    explicit Bytes(std::string_view bytes) : bytes_(bytes) {}

    bool failed() const { return failed_; }

    unsigned byte() {
        if (at_ >= bytes_.size()) {
            failed_ = true;
            return 0;
        }
        return static_cast<unsigned char>(bytes_[at_++]);
    }
    unsigned word() {  // little-endian, as every GIF number is
        const unsigned low = byte();
        return low | byte() << 8;
    }
    std::string_view take(std::size_t n) {
        if (n > bytes_.size() - at_) {
            failed_ = true;
            at_ = bytes_.size();
            return {};
        }
        at_ += n;
        return bytes_.substr(at_ - n, n);
    }
    // A run of data sub-blocks, each a length byte and that many bytes, up to an empty one.
    std::string blocks() {
        std::string data;
        for (unsigned n = byte(); n > 0 && !failed_; n = byte()) {
            data += take(n);
        }
        return data;
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
    bool failed_ = false;
};

// Far beyond any picture of the game, and it keeps a broken size from asking for gigabytes.
constexpr unsigned kMostPixels = 1u << 22;

using Palette = std::vector<std::uint32_t>;

Palette palette(Bytes& in, unsigned packed) {
    Palette colours(std::size_t(2) << (packed & 7));
    for (std::uint32_t& colour : colours) {
        const unsigned r = in.byte(), g = in.byte(), b = in.byte();
        colour = 0xFF000000u | r << 16 | g << 8 | b;
    }
    return colours;
}

// Where each row of the data goes in the picture. An interlaced GIF sends every 8th row from
// row 0, then every 8th from row 4, every 4th from row 2 and every 2nd from row 1.
std::vector<unsigned> rowOrder(unsigned height, bool interlaced) {
    std::vector<unsigned> rows;
    rows.reserve(height);
    if (!interlaced) {
        for (unsigned y = 0; y < height; ++y) {
            rows.push_back(y);
        }
        return rows;
    }
    for (const auto& [start, step] : {std::pair{0u, 8u}, {4u, 8u}, {2u, 4u}, {1u, 2u}}) {
        for (unsigned y = start; y < height; y += step) {
            rows.push_back(y);
        }
    }
    return rows;
}

// Variable-length LZW as GIF uses it: codes of minCodeSize + 1 to 12 bits, least significant bit
// first. Writes the colour indexes into out; false if the data is not such a stream, uses an index
// of colours or more, or does not fill out exactly.
bool decompress(const std::string& data, unsigned minCodeSize, std::size_t colours,
                std::vector<std::uint8_t>& out) {
    constexpr unsigned kMaxCodes = 4096;
    if (minCodeSize < 2 || minCodeSize > 8) {
        return false;
    }
    const unsigned clear = 1u << minCodeSize, end = clear + 1;
    // Each code below clear stands for its own index; every later one for the string of an
    // earlier code plus one last index.
    std::array<std::uint16_t, kMaxCodes> prefix{}, length{};
    std::array<std::uint8_t, kMaxCodes> first{}, last{};
    for (unsigned code = 0; code < clear; ++code) {
        first[code] = last[code] = std::uint8_t(code);
        length[code] = 1;
    }
    unsigned codeSize = minCodeSize + 1, next = clear + 2;
    int previous = -1;
    std::size_t filled = 0;
    std::uint32_t bits = 0;
    unsigned bitCount = 0;
    std::size_t at = 0;
    for (;;) {
        while (bitCount < codeSize) {
            if (at == data.size()) {
                return false;  // ran out before the end code
            }
            bits |= std::uint32_t(static_cast<unsigned char>(data[at++])) << bitCount;
            bitCount += 8;
        }
        const unsigned code = bits & ((1u << codeSize) - 1);
        bits >>= codeSize;
        bitCount -= codeSize;

        if (code == clear) {
            codeSize = minCodeSize + 1;
            next = clear + 2;
            previous = -1;
            continue;
        }
        if (code == end) {
            return filled == out.size();
        }
        // Every index written comes, one way or another, from such a code.
        if (code < clear && code >= colours) {
            return false;
        }
        unsigned head;  // the code whose string is written out
        if (previous < 0 ? code < clear : code < next) {
            head = code;
        } else if (previous >= 0 && code == next && next < kMaxCodes) {
            head = unsigned(previous);  // and then its own first index again
        } else {
            return false;
        }
        const std::size_t n = length[head] + (head == code ? 0 : 1);
        if (n > out.size() - filled) {
            return false;
        }
        // The string runs from its last index back to its first.
        std::uint8_t* p = out.data() + filled + length[head];
        if (head != code) {
            *p = first[head];
        }
        for (unsigned c = head; c >= clear; c = prefix[c]) {
            *--p = last[c];
        }
        *--p = std::uint8_t(first[head]);
        filled += n;
        if (previous >= 0 && next < kMaxCodes) {
            prefix[next] = std::uint16_t(previous);
            first[next] = first[unsigned(previous)];
            last[next] = first[head];
            length[next] = std::uint16_t(length[unsigned(previous)] + 1);
            ++next;
            if (next == 1u << codeSize && codeSize < 12) {
                ++codeSize;
            }
        }
        previous = int(code);
    }
}

}  // namespace

std::optional<GifImage> decodeGif(std::string_view file) {
    Bytes in(file);
    const std::string_view signature = in.take(6);
    if (signature != "GIF87a" && signature != "GIF89a") {
        return std::nullopt;
    }
    GifImage image;
    image.width = int(in.word());
    image.height = int(in.word());
    const unsigned screen = in.byte();
    in.take(2);  // background colour and aspect ratio: the image covers the whole picture
    Palette colours;
    if (screen & 0x80) {
        colours = palette(in, screen);
    }
    int transparent = -1;
    for (unsigned block = in.byte(); !in.failed(); block = in.byte()) {
        if (block == 0x21) {  // an extension: only the graphic control one matters here
            const unsigned label = in.byte();
            const std::string data = in.blocks();
            if (label == 0xF9 && data.size() >= 4 && (data[0] & 1)) {
                transparent = static_cast<unsigned char>(data[3]);
            }
            continue;
        }
        if (block != 0x2C) {
            return std::nullopt;  // the trailer or garbage before any image
        }
        const unsigned left = in.word(), top = in.word(), width = in.word(), height = in.word();
        const unsigned packed = in.byte();
        if (left != 0 || top != 0 || int(width) != image.width || int(height) != image.height ||
            width == 0 || height == 0 || width * height > kMostPixels) {
            return std::nullopt;
        }
        if (packed & 0x80) {
            colours = palette(in, packed);
        }
        const unsigned minCodeSize = in.byte();
        const std::string data = in.blocks();
        std::vector<std::uint8_t> indexes(std::size_t(width) * height);
        if (in.failed() || colours.empty() ||
            !decompress(data, minCodeSize, colours.size(), indexes)) {
            return std::nullopt;
        }
        std::array<std::uint32_t, 256> argb{};
        std::copy(colours.begin(), colours.end(), argb.begin());
        if (transparent >= 0) {
            argb[std::size_t(transparent)] = 0;
        }
        image.pixels = std::make_unique_for_overwrite<std::uint32_t[]>(indexes.size());
        const std::vector<unsigned> rows = rowOrder(height, (packed & 0x40) != 0);
        for (unsigned row = 0; row < height; ++row) {
            const std::uint8_t* from = indexes.data() + std::size_t(row) * width;
            std::transform(from, from + width, image.pixels.get() + std::size_t(rows[row]) * width,
                           [&argb](std::uint8_t index) { return argb[index]; });
        }
        return image;
    }
    return std::nullopt;
}
