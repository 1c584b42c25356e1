#pragma once

#include <array>

#include "platform/picture.h"

// Every picture the game shows. It is never on screen: the game copies pictures out of it into
// its own controls. Decoded once, on first use, and kept until the program ends.
class frmImages {
public:
    static const frmImages& store();

    const platform::Picture& picBlank() const { return picBlank_; }
    const platform::Picture& picLet(int k) const {
        return picLet_.at(std::size_t(k));
    }                                               // 0 <= k < 26
    const platform::Picture& picHang(int s) const;  // 0 <= s <= 6

    static constexpr int kStages = 7;

private:
    frmImages();

    platform::Picture picBlank_;
    std::array<platform::Picture, 26> picLet_;
    // Each stage is decoded when a game first reaches it: the first board needs only the empty
    // gallows, and each stage is a large picture to make before it shows.
    mutable std::array<platform::Picture, kStages> picHang_;
};
