#include "frmimages.h"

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
