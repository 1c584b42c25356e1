#pragma once

#include <array>

#include "platform/picture.h"

// Every picture the game shows. It is never on screen: the game copies pictures out of it into
// its own controls. Each picture is decoded on first use, in the rendition a board first shows
// it in, and kept until the program ends: the first board needs only the letters, the blank
// tile and the empty gallows, and each later stage of the gallows is a large picture to make
// before it shows.
class frmImages {
public:
    static const frmImages& store();

    const platform::Picture& picBlank() const { return picBlank_; }
    const platform::Picture& picLet(int k) const {
        return picLet_.at(std::size_t(k));
    }  // 0 <= k < 26
    const platform::Picture& picHang(int s) const {
        return picHang_.at(std::size_t(s));
    }  // 0 <= s <= 6

    static constexpr int kStages = 7;

private:
    frmImages();

    platform::Picture picBlank_;
    std::array<platform::Picture, 26> picLet_;
    std::array<platform::Picture, kStages> picHang_;
};
