// Whatever the bytes, the GIF decoder must not crash, and a picture it accepts must be whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "pictures/gif.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto gif = decodeGif(std::string_view(reinterpret_cast<const char*>(data), size));
    if (gif) {
        if (gif->width <= 0 || gif->height <= 0 || !gif->pixels) {
            std::abort();
        }
        // Fewer pixels than width * height would be a read past the end for the sanitizer; the
        // sum keeps the reads from being optimised away.
        std::uint32_t sum = 0;
        for (std::size_t i = 0; i < gif->size(); ++i) {
            sum += gif->pixels[i];
        }
        volatile std::uint32_t keep = sum;
        (void)keep;
    }
    return 0;
}
