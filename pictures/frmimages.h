#pragma once

#include <array>
#include <map>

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
    // The picture of any letter of the game's alphabets, upper case: A to Z are picLet's.
    const platform::Picture& picLetter(char32_t letter) const;

    static constexpr int kStages = 7;

private:
    frmImages();

    platform::Picture picBlank_;
    std::array<platform::Picture, 26> picLet_;
    std::array<platform::Picture, kStages> picHang_;
    // The letters of the other alphabets, each found when a board first shows it: most players
    // never see one of them.
    mutable std::map<char32_t, platform::Picture> picMore_;
};
