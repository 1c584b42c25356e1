#pragma once

#include <functional>
#include <string_view>

#include "twips.h"

class QPushButton;

namespace platform {

class Form;

class CommandButton {
public:
    CommandButton(Form& form, std::string_view name, std::string_view caption, Rect place);

    void setVisible(bool visible);
    bool visible() const;
    void orderNext();  // see Form::startOrder
    // Reported only while the button is shown.
    void onClick(std::function<void()> handler);
    // As if clicked with the mouse; nothing happens while the button is hidden.
    void click();

private:
    QPushButton* button_;  // owned by the form
};

}  // namespace platform
