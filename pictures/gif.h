#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

// The first image of a GIF, decoded: one premultiplied ARGB value per pixel, row by row, with
// fully transparent pixels 0.
struct GifImage {
    int width = 0;
    int height = 0;
    std::unique_ptr<std::uint32_t[]> pixels;  // width * height of them

    std::size_t size() const { return std::size_t(width) * std::size_t(height); }
};

// Decodes the first image of a GIF87a or GIF89a file as the program's own artwork is written:
// one image covering the whole picture, interlaced or not. Anything else, and anything malformed or
// cut short, gives nullopt; no input can make it read or write out of bounds.
std::optional<GifImage> decodeGif(std::string_view file);
