#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <mutex>

#include "formwidget.h"
#include "imagewidget.h"
#include "pictureboxwidget.h"

namespace platform {

// Image controls present themselves as buttons that can be pressed, or as pictures; the picture
// box as a picture. Qt would call all of them plain client areas.
class AccessibleImage final : public QAccessibleWidget {
public:
    explicit AccessibleImage(ImageWidget* widget)
        : QAccessibleWidget(widget, widget->role == ControlArray::Role::Button
                                        ? QAccessible::Button
                                        : QAccessible::Graphic) {}

    QStringList actionNames() const override {
        return image()->role == ControlArray::Role::Button && image()->clickable()
                   ? QStringList{pressAction()}
                   : QStringList{};
    }

    void doAction(const QString& action) override {
        if (action == pressAction() && image()->role == ControlArray::Role::Button) {
            image()->click();
        }
    }

private:
    ImageWidget* image() const { return static_cast<ImageWidget*>(widget()); }
};

namespace {

QAccessibleInterface* accessibleControl(const QString&, QObject* object) {
    if (auto* image = dynamic_cast<ImageWidget*>(object)) {
        return new AccessibleImage(image);
    }
    if (auto* box = dynamic_cast<PictureBoxWidget*>(object)) {
        return new QAccessibleWidget(box, QAccessible::Graphic);
    }
    // A window, which screen readers present as one (a plain widget would be a mere filler).
    if (auto* form = dynamic_cast<FormWidget*>(object)) {
        return new QAccessibleWidget(form, QAccessible::Window);
    }
    return nullptr;
}

}  // namespace

void installAccessibility() {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(accessibleControl); });
}

}  // namespace platform
