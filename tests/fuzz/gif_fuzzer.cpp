// Whatever the bytes, the GIF decoder must not crash, and a picture it accepts must be whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "pictures/gif.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto gif = decodeGif(std::string_view(reinterpret_cast<const char*>(data), size));
    if (gif && (gif->width <= 0 || gif->height <= 0 ||
                gif->pixels.size() != std::size_t(gif->width) * std::size_t(gif->height))) {
        std::abort();
    }
    return 0;
}
