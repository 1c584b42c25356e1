#include "picture.h"

#include <QImageReader>
#include <QString>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace platform {

struct Picture::Renditions {
    QString folder;  // ":/pictures/"
    QString name;    // "blank"
    QString suffix;  // ".gif"
    QByteArray format;
    // By ground, then by times - 1; null until first asked for.
    std::array<std::array<QImage, kLargest>, 2> decoded;
};

Picture Picture::fromBuiltIn(const char* path, const char* format) {
    const QString whole = ":" + QString::fromUtf8(path);
    const qsizetype slash = whole.lastIndexOf('/') + 1;
    const qsizetype dot = whole.lastIndexOf('.');
    Picture picture;
    picture.renditions_ = std::make_shared<Renditions>();
    picture.renditions_->folder = whole.left(slash);
    picture.renditions_->name = whole.mid(slash, dot - slash);
    picture.renditions_->suffix = whole.mid(dot);
    picture.renditions_->format = format;
    return picture;
}

int Picture::timesFor(double density) {
    // A board's scale comes out of a division, so "exactly twice" may be a hair over.
    constexpr double kSlack = 1e-6;
    return density <= 1 + kSlack ? 1 : density <= 2 + kSlack ? 2 : kLargest;
}

QImage& Picture::rendition(int times, Ground ground) const {
    return renditions_->decoded.at(ground == Ground::Dark ? 1 : 0).at(std::size_t(times - 1));
}

bool Picture::decoded(int times, Ground ground) const { return !rendition(times, ground).isNull(); }

const QImage& Picture::image(int times, Ground ground) const {
    QImage& image = rendition(times, ground);
    if (image.isNull()) {
        const Renditions& r = *renditions_;
        const QString path = r.folder + (ground == Ground::Dark ? "dark/" : "") + r.name +
                             (times == 1 ? QString() : QString("@%1x").arg(times)) + r.suffix;
        // Naming the format spares the reader from asking every image plugin whether it knows
        // the file. Kept in the format the painter draws fastest from, so no control converts it
        // again.
        QImageReader reader(path, r.format);
        image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // The reader takes "@2x" in a name for a device pixel ratio; the controls place every
        // rendition themselves, in the screen's pixels.
        image.setDevicePixelRatio(1);
        if (image.isNull()) {
            // No game can be shown without it.
            std::fprintf(stderr,
                         "scrivlet: cannot decode the built-in picture %s (is Qt's image plugin "
                         "for %s installed?)\n",
                         qPrintable(path.mid(1)), r.format.constData());
            std::abort();
        }
    }
    return image;
}

}  // namespace platform
