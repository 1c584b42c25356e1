#pragma once

#include <QImage>
#include <memory>

namespace platform {

// What a picture is drawn on: the light board of a light palette, or the dark board of a dark one.
enum class Ground { Light, Dark };

// A picture of the game's artwork in every rendition it was drawn in: at its own size, at two
// and three times that size for boards drawn at that many device pixels to each of their own,
// and each of these again for the dark board. Copies are cheap and share the renditions, so a
// control showing a picture from the store holds the very same one. Each rendition is decoded
// the first time it is asked for, and kept.
class Picture {
public:
    // The largest rendition, in times the picture's own size.
    static constexpr int kLargest = 3;

    Picture() = default;

    // The picture compiled into the program as path ("/pictures/blank.gif") in the named format
    // ("gif"), with its renditions beside it: "/pictures/blank@2x.gif", "/pictures/blank@3x.gif"
    // and the same in "/pictures/dark/". Nothing is decoded yet.
    static Picture fromBuiltIn(const char* path, const char* format);

    bool isNull() const { return renditions_ == nullptr; }
    bool sameAs(const Picture& other) const { return renditions_ == other.renditions_; }

    // The rendition for a board drawn at density device pixels to each of its own pixels (its
    // scale times the screen's device pixel ratio): the smallest that is at least that large,
    // so 1 up to 1, 2 up to 2, and 3 beyond.
    static int timesFor(double density);

    // The rendition at times (1 to kLargest) the picture's own size, for ground. One that cannot
    // be decoded ends the program with a line on standard error: only a broken build or a
    // missing image plugin gets there.
    const QImage& image(int times = 1, Ground ground = Ground::Light) const;
    // Whether that rendition has been decoded yet: for tests and the benchmarks.
    bool decoded(int times, Ground ground) const;

private:
    struct Renditions;
    QImage& rendition(int times, Ground ground) const;

    std::shared_ptr<Renditions> renditions_;
};

}  // namespace platform
