#include "messagebox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "boxes.h"
#include "form.h"
#include "program.h"
#include "scalefont.h"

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
    // A box of its own each time, gone with everything it holds once answered: a box kept for
    // the next message gathered the toolkit's records of its window's activations, a few dozen
    // bytes each time. Its OK button is made here rather than asked of the style as a standard
    // button, whose icon the style makes anew for every box and keeps in its pixmap cache.
    // A file's path may be longer than the screen is wide: it may break after any of its
    // slashes, as a line of text breaks between words.
    QString shown = QString::fromStdString(text);
    shown.replace('/', QStringLiteral("/\u200B"));
    FittedMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kProgramName), shown,
                         QMessageBox::NoButton, parent);
    box.setObjectName("messageBox");
    // Its text grows with a zoomed board, to be read from as far; it never gets smaller than the
    // desktop's own.
    if (parent != nullptr && owner->scale() > 1) {
        QFont font = box.font();
        scaleFont(font, owner->scale());
        box.setFont(font);
    }
    // Worded as the standard OK button is, from Qt's own catalogue, which has it in more
    // languages (Catalan among them) than its message box's "OK".
    static const char* const standardOk = "OK";
    auto* ok = new QPushButton(QCoreApplication::translate("QPlatformTheme", standardOk), &box);
    // As the box shows, its one button becomes the one Enter presses, and, being the only one,
    // the one Escape presses too.
    box.addButton(ok, QMessageBox::AcceptRole);
    box.exec();
}

}  // namespace platform
