#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The first image of a GIF, decoded: one premultiplied ARGB value per pixel, row by row, with
// fully transparent pixels 0.
struct GifImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// Decodes the first image of a GIF87a or GIF89a file as the program's own artwork is written:
// one image covering the whole picture, interlaced or not. Anything else, and anything malformed or
// cut short, gives nullopt; no input can make it read or write out of bounds.
std::optional<GifImage> decodeGif(std::string_view file);
