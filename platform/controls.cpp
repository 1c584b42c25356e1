#include "controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <cassert>

namespace platform {

namespace {

QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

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
        painter.drawPixmap(0, 0, picture.pixmap());
    }
};

class ImageWidget final : public QWidget {
  public:
    ImageWidget(QWidget* parent, int index, std::shared_ptr<std::function<void(int)>> handler)
        : QWidget(parent), index_(index), handler_(std::move(handler)) {}

    Picture picture;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Drawn from the full-size artwork each time, so it stays smooth at any screen density.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), picture.pixmap());
    }

    void mousePressEvent(QMouseEvent* event) override {
        pressed_ = event->button() == Qt::LeftButton;
    }

    // A click is a press and a release on the same control, as on any button.
    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool click = pressed_ && event->button() == Qt::LeftButton &&
                           rect().contains(event->position().toPoint());
        pressed_ = false;
        if (click && !isHidden() && isEnabled() && *handler_) {
            (*handler_)(index_);  // may open a modal box; nothing of this widget is used after it
        }
    }

  private:
    int index_;
    bool pressed_ = false;
    std::shared_ptr<std::function<void(int)>> handler_;
};

Form::Form(std::string_view name, std::string_view caption, Rect clientArea)
    : window_(std::make_unique<QWidget>()) {
    window_->setObjectName(qs(name));
    window_->setWindowTitle(qs(caption));
    window_->setGeometry(pixels(clientArea));
}

Form::~Form() = default;

void Form::show() {
    window_->show();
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

const Picture& PictureBox::picture() const {
    return widget_->picture;
}

CommandButton::CommandButton(Form& form, std::string_view name, std::string_view caption,
                             Rect place)
    : button_(new QPushButton(qs(caption), form.widget())) {
    button_->setObjectName(qs(name));
    button_->setGeometry(pixels(place));
}

void CommandButton::setVisible(bool visible) {
    button_->setVisible(visible);
}

bool CommandButton::visible() const {
    return !button_->isHidden();
}

void CommandButton::onClick(std::function<void()> handler) {
    QObject::connect(button_, &QPushButton::clicked, button_,
                     [handler = std::move(handler)] { handler(); });
}

void ImageControl::setPicture(const Picture& picture) {
    widget_->picture = picture;
    widget_->update();
}

const Picture& ImageControl::picture() const {
    return widget_->picture;
}
int ImageControl::left() const {
    return toTwips(widget_->x());
}
void ImageControl::setLeft(int left) {
    widget_->move(toPixels(left), widget_->y());
}
int ImageControl::top() const {
    return toTwips(widget_->y());
}
void ImageControl::setTop(int top) {
    widget_->move(widget_->x(), toPixels(top));
}
int ImageControl::width() const {
    return toTwips(widget_->width());
}
// Asked of the control itself, not of its window, so the answer holds before the window shows.
bool ImageControl::visible() const {
    return !widget_->isHidden();
}
void ImageControl::setVisible(bool visible) {
    widget_->setVisible(visible);
}
bool ImageControl::enabled() const {
    return widget_->isEnabled();
}
void ImageControl::setEnabled(bool enabled) {
    widget_->setEnabled(enabled);
}

ControlArray::ControlArray(Form& form, std::string_view name)
    : parent_(form.widget()), name_(name), handler_(std::make_shared<std::function<void(int)>>()) {}

ImageWidget* ControlArray::make(int k) {
    assert(k >= 0 && !exists(k));
    if (std::size_t(k) >= elements_.size()) {
        elements_.resize(std::size_t(k) + 1, nullptr);
        designTime_.resize(std::size_t(k) + 1, false);
    }
    auto* widget = new ImageWidget(parent_, k, handler_);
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

void ControlArray::onClick(std::function<void(int)> handler) {
    *handler_ = std::move(handler);
}

}  // namespace platform

namespace platform {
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
