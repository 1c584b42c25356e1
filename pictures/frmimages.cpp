/*
 * Loads the game's built-in GIF pictures by name from /pictures/: the blank tile, A to Z and the
 * gallows stages when the one static store is built, and any other letter on its first request,
 * each kept for the program's life.
 */
#include "frmimages.h"

#include <cstdio>
#include <string>

namespace {

platform::Picture load(const std::string& name) {
    const std::string path = "/pictures/" + name + ".gif";
    return platform::Picture::fromBuiltIn(path.c_str(), "gif");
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

const platform::Picture& frmImages::picLetter(char32_t letter) const {
    if (letter >= U'A' && letter <= U'Z') {
        return picLet(int(letter - U'A'));
    }
    platform::Picture& picture = picMore_[letter];
    if (picture.isNull()) {
        char name[32];
        // Ñ, U+00D1, is looked for as letter_u00d1.
        std::snprintf(name, sizeof name, "letter_u%04x", unsigned(letter));
        picture = load(name);
    }
    return picture;
}
