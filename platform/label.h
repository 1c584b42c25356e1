#pragma once

#include <string>
#include <string_view>

#include "twips.h"

class QWidget;

namespace platform {

class Form;

// A few lines of text on the board, hidden while it has none: a notice in a place of its own
// that covers no other control.
class Label {
public:
    Label(Form& form, std::string_view name, Rect place);

    // Shown with text; hidden while it is empty.
    void setText(const std::string& text);
    std::string text() const;
    void orderNext();  // see Form::startOrder

private:
    QWidget* label_;  // owned by the form
};

}  // namespace platform
