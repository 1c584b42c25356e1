// The label: a notice on the board, shown while it has text.
#include "label.h"

#include <QLabel>
#include <string>

#include "fittedlabel.h"
#include "form.h"
#include "formwidget.h"
#include "qs.h"

namespace platform {

Label::Label(Form& form, std::string_view name, Rect place) {
    auto* label = new FittedLabel(form.widget());
    label->setObjectName(qs(name));
    label->hide();
    formOf(label)->setPlace(label, label, place);
    label_ = label;
}

void Label::setText(const std::string& text) {
    auto* label = static_cast<FittedLabel*>(label_);
    if (text.empty() && label->isHidden()) {
        return;  // every game's start: nothing to measure
    }
    label->setText(qs(text));
    label->setVisible(!text.empty());
    if (!text.empty()) {
        label->fit();
    }
}

std::string Label::text() const { return static_cast<QLabel*>(label_)->text().toStdString(); }

void Label::orderNext() { formOf(label_)->orderNext(label_); }

}  // namespace platform
