#include "messagebox.h"

#include <QMessageBox>

#include "controls.h"
#include "program.h"

namespace platform {

namespace {
MessageHook& hook() {
    static MessageHook installed;
    return installed;
}
}  // namespace

void setMessageHook(MessageHook newHook) { hook() = std::move(newHook); }

void messageBox(const Form* owner, const std::string& text) {
    if (hook()) {
        hook()(text);
        return;
    }
    const QString caption = QString::fromUtf8(kProgramName);
    const QString message = QString::fromStdString(text);
    QWidget* window = owner ? owner->widget() : nullptr;
    if (window == nullptr || !window->isVisible()) {
        // Only before the game's window is up: at most once, as the program then ends.
        QMessageBox box(QMessageBox::NoIcon, caption, message, QMessageBox::Ok);
        box.setObjectName("messageBox");
        box.exec();
        return;
    }
    // One box per window, made once: a new box makes its button's icon anew each time, and the
    // toolkit keeps some of every such icon for good, which added up over a long evening.
    auto* box = window->findChild<QMessageBox*>("messageBox", Qt::FindDirectChildrenOnly);
    if (box == nullptr) {
        box = new QMessageBox(QMessageBox::NoIcon, caption, message, QMessageBox::Ok, window);
        box->setObjectName("messageBox");
    }
    box->setText(message);
    box->exec();
}

}  // namespace platform
