#include "frmimages.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

platform::Picture load(const std::string& name) {
    const std::string path = "/pictures/" + name + ".gif";
    platform::Picture picture = platform::Picture::fromBuiltIn(path.c_str(), "gif");
    if (picture.isNull()) {
        // Only a broken build or a missing GIF plugin gets here; no game can be shown without it.
        std::fprintf(
            stderr,
            "scrivlet: cannot decode the built-in picture %s (is Qt's GIF plugin installed?)\n",
            path.c_str());
        std::abort();
    }
    return picture;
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
}

const platform::Picture& frmImages::picHang(int s) const {
    platform::Picture& stage = picHang_.at(std::size_t(s));
    if (stage.isNull()) {
        stage = load("hang" + std::to_string(s));
    }
    return stage;
}

const platform::Picture& frmImages::picLetter(char32_t letter) const {
    if (letter >= U'A' && letter <= U'Z') {
        return picLet(int(letter - U'A'));
    }
    platform::Picture& picture = picMore_[letter];
    if (picture.isNull()) {
        char name[32];
        std::snprintf(name, sizeof name, "letter_u%04x", unsigned(letter));
        picture = load(name);
    }
    return picture;
}
