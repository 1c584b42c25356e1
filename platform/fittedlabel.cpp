// The label's widget: its text wrapped and cut to its place.
#include "fittedlabel.h"

#include <QPainter>
#include <QTextLayout>
#include <algorithm>

#include "formwidget.h"
#include "scalefont.h"

namespace platform {

void FittedLabel::fit() {
    QFont font = windowFont();
    scaleFont(font, formOf(this)->scale());
    setFont(font);
    const QFontMetrics metrics(font);
    const int room = std::max(1, (height() + metrics.leading()) / metrics.lineSpacing());
    // A long path breaks after a slash, as a line of text between words.
    QString shown = text();
    shown.replace('/', QStringLiteral("/\u200B")).replace('\n', QChar::LineSeparator);
    QTextLayout layout(shown, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    lines_.clear();
    whole_ = true;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width());
        if (lines_.size() == room - 1) {
            // The last line there is room for: it holds the rest, if it can.
            QString rest = shown.mid(line.textStart());
            line = layout.createLine();
            if (line.isValid()) {
                whole_ = false;
                rest.replace(QChar::LineSeparator, u' ');
                lines_ << metrics.elidedText(rest.trimmed(), Qt::ElideRight, width());
                break;
            }
            lines_ << rest;
            break;
        }
        lines_ << shown.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator);
    }
    layout.endLayout();
    setToolTip(whole_ ? QString() : text());
    update();
}

void FittedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QFontMetrics metrics(font());
    int y = 0;
    for (const QString& line : lines_) {
        painter.drawText(QRect(0, y, width(), metrics.height()), Qt::AlignLeft | Qt::AlignTop,
                         line);
        y += metrics.lineSpacing();
    }
}

}  // namespace platform
