#include "controls.h"

#include <QLabel>
#include <QPushButton>
#include <cassert>

#include "fittedbutton.h"
#include "fittedlabel.h"
#include "form.h"
#include "formwidget.h"
#include "imagewidget.h"
#include "pictureboxwidget.h"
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

PictureBox::PictureBox(Form& form, std::string_view name, Rect place)
    : widget_(new PictureBoxWidget(form.widget())) {
    widget_->setObjectName(qs(name));
    // Not watched for clicks: it takes none, so they reach the window, which is.
    formOf(widget_)->setPlace(widget_, widget_, place);
}

void PictureBox::setPicture(const Picture& picture) {
    widget_->picture = picture;
    widget_->update();
}

void PictureBox::orderNext() { formOf(widget_)->orderNext(widget_); }

void PictureBox::setAccessibleName(const std::string& name) {
    widget_->setAccessibleName(QString::fromStdString(name));
}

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

int ImageControl::left() const { return widget_->place.left; }
void ImageControl::setLeft(int left) {
    Rect place = widget_->place;
    place.left = left;
    formOf(widget_)->setPlace(widget_, widget_, place);
}
int ImageControl::top() const { return widget_->place.top; }
void ImageControl::setTop(int top) {
    Rect place = widget_->place;
    place.top = top;
    formOf(widget_)->setPlace(widget_, widget_, place);
}
int ImageControl::width() const { return widget_->place.width; }
void ImageControl::setVisible(bool visible) { widget_->setVisible(visible); }
void ImageControl::orderNext() { formOf(widget_)->orderNext(widget_); }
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
    formOf(widget)->watch(widget);
    elements_[std::size_t(k)] = widget;
    return widget;
}

void ControlArray::place(int k, Rect where, const Picture& picture) {
    ImageWidget* widget = make(k);
    designTime_[std::size_t(k)] = true;
    formOf(widget)->setPlace(widget, widget, where);
    widget->picture = picture;
    widget->show();
}

void ControlArray::create(int k) {
    const ImageWidget* model = elements_.at(0);
    ImageWidget* widget = make(k);
    widget->picture = model->picture;
    formOf(widget)->setPlace(widget, widget, model->place);
    widget->setEnabled(model->isEnabled());
    widget->hide();
}

void ControlArray::destroy(int k) {
    assert(exists(k) && !designTime_[std::size_t(k)]);
    delete elements_[std::size_t(k)];
    elements_[std::size_t(k)] = nullptr;
}

void ControlArray::clear() {
    for (std::size_t k = 0; k < elements_.size(); ++k) {
        if (elements_[k] != nullptr && !designTime_[k]) {
            destroy(int(k));
        }
    }
}

std::vector<int> ControlArray::placed() const {
    std::vector<int> indices;
    for (std::size_t k = 0; k < elements_.size(); ++k) {
        if (elements_[k] != nullptr && designTime_[k]) {
            indices.push_back(int(k));
        }
    }
    return indices;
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
