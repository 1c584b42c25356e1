#include "controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <cassert>

namespace platform {

namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QRect pixels(Rect r) {
    return QRect(toPixels(r.left), toPixels(r.top), toPixels(r.width), toPixels(r.height));
}

}  // namespace

class PictureBoxWidget final : public QWidget {
public:
    using QWidget::QWidget;
    Picture picture;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, picture.image());
    }
};

class FormWidget final : public QWidget {
public:
    std::function<void(char)> keyHandler;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        const bool plain = (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0;
        char pressed = 0;
        if (plain && key >= Qt::Key_A && key <= Qt::Key_Z) {
            pressed = char('A' + (key - Qt::Key_A));
        } else if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            pressed = '\n';
        } else if (plain && key == Qt::Key_Space) {
            pressed = ' ';
        }
        if (pressed == 0 || !keyHandler) {
            QWidget::keyPressEvent(event);
            return;
        }
        keyHandler(pressed);
    }
};

class ImageWidget final : public QWidget {
public:
    ImageWidget(QWidget* parent, int index, ControlArray::Role accessibleRole,
                std::shared_ptr<std::function<void(int)>> handler)
        : QWidget(parent), role(accessibleRole), index_(index), handler_(std::move(handler)) {}

    Picture picture;
    const ControlArray::Role role;

    bool clickable() const { return !isHidden() && isEnabled() && *handler_; }

    void click() {
        if (clickable()) {
            (*handler_)(index_);  // may open a modal box; nothing of this widget is used after it
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Drawn from the full-size artwork each time, so it stays smooth at any screen density.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), picture.image());
    }

    void mousePressEvent(QMouseEvent* event) override {
        pressed_ = event->button() == Qt::LeftButton;
    }

    // A click is a press and a release on the same control, as on any button.
    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool clicked = pressed_ && event->button() == Qt::LeftButton &&
                             rect().contains(event->position().toPoint());
        pressed_ = false;
        if (clicked) {
            click();
        }
    }

private:
    int index_;
    bool pressed_ = false;
    std::shared_ptr<std::function<void(int)>> handler_;
};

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
    return nullptr;
}

void installAccessibility() {
    static const bool installed = (QAccessible::installFactory(accessibleControl), true);
    (void)installed;
}
}  // namespace

Form::Form(std::string_view name, std::string_view caption, Rect clientArea)
    : window_(std::make_unique<FormWidget>()) {
    installAccessibility();
    window_->setObjectName(qs(name));
    window_->setWindowTitle(qs(caption));
    window_->setGeometry(pixels(clientArea));
}

Form::~Form() = default;

void Form::show() { window_->show(); }

QWidget* Form::widget() const { return window_.get(); }

void Form::onKey(std::function<void(char key)> handler) {
    window_->keyHandler = std::move(handler);
}

PictureBox::PictureBox(Form& form, std::string_view name, Rect place)
    : widget_(new PictureBoxWidget(form.widget())) {
    widget_->setObjectName(qs(name));
    widget_->setGeometry(pixels(place));
}

void PictureBox::setPicture(const Picture& picture) {
    widget_->picture = picture;
    widget_->update();
}

void PictureBox::setAccessibleName(const std::string& name) {
    widget_->setAccessibleName(QString::fromStdString(name));
}

CommandButton::CommandButton(Form& form, std::string_view name, std::string_view caption,
                             Rect place)
    : button_(new QPushButton(qs(caption), form.widget())) {
    button_->setObjectName(qs(name));
    button_->setGeometry(pixels(place));
}

void CommandButton::setVisible(bool visible) { button_->setVisible(visible); }

bool CommandButton::visible() const { return !button_->isHidden(); }

void CommandButton::click() {
    if (visible()) {
        button_->click();
    }
}

void CommandButton::onClick(std::function<void()> handler) {
    QObject::connect(button_, &QPushButton::clicked, button_,
                     [handler = std::move(handler)] { handler(); });
}

void ImageControl::setPicture(const Picture& picture) {
    widget_->picture = picture;
    widget_->update();
}

int ImageControl::left() const { return toTwips(widget_->x()); }
void ImageControl::setLeft(int left) { widget_->move(toPixels(left), widget_->y()); }
int ImageControl::top() const { return toTwips(widget_->y()); }
void ImageControl::setTop(int top) { widget_->move(widget_->x(), toPixels(top)); }
int ImageControl::width() const { return toTwips(widget_->width()); }
void ImageControl::setVisible(bool visible) { widget_->setVisible(visible); }
void ImageControl::setEnabled(bool enabled) { widget_->setEnabled(enabled); }

void ImageControl::setAccessibleName(const std::string& name) {
    widget_->setAccessibleName(QString::fromStdString(name));
}

void ImageControl::setAccessibleDescription(const std::string& description) {
    widget_->setAccessibleDescription(QString::fromStdString(description));
}

ControlArray::ControlArray(Form& form, std::string_view name, Role role)
    : parent_(form.widget()),
      name_(name),
      role_(role),
      handler_(std::make_shared<std::function<void(int)>>()) {}

ImageWidget* ControlArray::make(int k) {
    assert(k >= 0 && !exists(k));
    if (std::size_t(k) >= elements_.size()) {
        elements_.resize(std::size_t(k) + 1, nullptr);
        designTime_.resize(std::size_t(k) + 1, false);
    }
    auto* widget = new ImageWidget(parent_, k, role_, handler_);
    widget->setObjectName(qs(name_ + "(" + std::to_string(k) + ")"));
    elements_[std::size_t(k)] = widget;
    return widget;
}

void ControlArray::place(int k, Rect where, const Picture& picture) {
    ImageWidget* widget = make(k);
    designTime_[std::size_t(k)] = true;
    widget->setGeometry(pixels(where));
    widget->picture = picture;
    widget->show();
}

void ControlArray::create(int k) {
    const ImageWidget* model = elements_.at(0);
    ImageWidget* widget = make(k);
    widget->picture = model->picture;
    widget->setGeometry(model->geometry());
    widget->setEnabled(model->isEnabled());
    widget->hide();
}

void ControlArray::destroy(int k) {
    assert(exists(k) && !designTime_[std::size_t(k)]);
    delete elements_[std::size_t(k)];
    elements_[std::size_t(k)] = nullptr;
}

bool ControlArray::exists(int k) const {
    return k >= 0 && std::size_t(k) < elements_.size() && elements_[std::size_t(k)] != nullptr;
}

ImageControl ControlArray::operator[](int k) const {
    assert(exists(k));
    return ImageControl(elements_[std::size_t(k)]);
}

void ControlArray::onClick(std::function<void(int)> handler) { *handler_ = std::move(handler); }

void ControlArray::click(int k) {
    if (exists(k)) {
        elements_[std::size_t(k)]->click();
    }
}

const Picture* shownPicture(const QWidget* control) {
    if (const auto* image = dynamic_cast<const ImageWidget*>(control)) {
        return &image->picture;
    }
    if (const auto* box = dynamic_cast<const PictureBoxWidget*>(control)) {
        return &box->picture;
    }
    return nullptr;
}
}  // namespace platform
