#pragma once

#include <QLabel>
#include <QStringList>

#include "fittedwidget.h"
#include "placed.h"

namespace platform {

// Text in a place of the board, wrapped at its width (a path between its folders), at the size
// the board's text has at the board's scale, which stays readable at any scale. Where the text
// needs more lines than its place holds, the last line that fits ends in "…" and the whole text
// shows as the label's tooltip; what the label says to assistive technology is always the whole.
class FittedLabel final : public FittedWidget<QLabel>, public Placed {
public:
    explicit FittedLabel(QWidget* parent) : FittedWidget(parent) {
        setWordWrap(true);
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    void fit() override;

    // Whether the whole text shows in its place.
    bool whole() const { return whole_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList lines_;  // as they are painted
    bool whole_ = true;
};

}  // namespace platform
