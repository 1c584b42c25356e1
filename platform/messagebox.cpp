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
    QWidget* parent = owner && owner->widget()->isVisible() ? owner->widget() : nullptr;
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kProgramName),
                    QString::fromStdString(text), QMessageBox::Ok, parent);
    box.setObjectName("messageBox");
    box.exec();
}

}  // namespace platform
