#include "frmimages.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "pictures/gif.h"

namespace {

platform::Picture load(const std::string& name) {
    const std::string path = "/pictures/" + name + ".gif";
    const std::optional<std::string> file = platform::builtInFile(path);
    std::optional<GifImage> gif = file ? decodeGif(*file) : std::nullopt;
    if (!gif) {
        // Only a broken build gets here; no game can be shown without its pictures.
        std::fprintf(stderr, "scrivlet: the built-in picture %s is missing or cannot be decoded\n",
                     path.c_str());
        std::abort();
    }
    return platform::Picture::fromPixels(gif->width, gif->height, std::move(gif->pixels));
}

}  // namespace

const frmImages& frmImages::store() {
    static const frmImages images;
    return images;
}

frmImages::frmImages() : picBlank_(load("blank")) {
    for (int k = 0; k < 26; ++k) {
        picLet_[std::size_t(k)] = load(std::string("letter_") + char('a' + k));
    }
    for (int s = 0; s < kStages; ++s) {
        picHang_[std::size_t(s)] = load("hang" + std::to_string(s));
    }
}
