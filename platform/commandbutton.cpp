// The command button: its caption, its clicks.
#include "commandbutton.h"

#include <QPushButton>
#include <utility>

#include "fittedbutton.h"
#include "form.h"
#include "formwidget.h"
#include "qs.h"

namespace platform {

// The button is made as a child of the form's widget, so the form owns and deletes it; the form
// then watches it and sets its place, taking the same button both as a widget and as a
// FittedButton.
CommandButton::CommandButton(Form& form, std::string_view name, std::string_view caption,
                             Rect place)
    : button_(new FittedButton(qs(caption), form.widget())) {
    button_->setObjectName(qs(name));
    formOf(button_)->watch(button_);
    formOf(button_)->setPlace(button_, static_cast<FittedButton*>(button_), place);
}

void CommandButton::setVisible(bool visible) { button_->setVisible(visible); }

void CommandButton::orderNext() { formOf(button_)->orderNext(button_); }

bool CommandButton::visible() const { return !button_->isHidden(); }

// Goes through visible(), which reads isHidden(), so a hidden button ignores this call; a shown
// one emits clicked as a mouse click would.
void CommandButton::click() {
    if (visible()) {
        button_->click();
    }
}

void CommandButton::onClick(std::function<void()> handler) {
    // The connection's context is the button, so it ends when the button is deleted; each call
    // adds another handler rather than replacing the last.
    QObject::connect(button_, &QPushButton::clicked, button_,
                     [handler = std::move(handler)] { handler(); });
}

}  // namespace platform
