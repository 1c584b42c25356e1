// The control array: elements by index, made and destroyed as the game runs, and their clicks.
#include "controlarray.h"

#include <cassert>
#include <cstddef>
#include <string>
#include <utility>

#include "form.h"
#include "formwidget.h"
#include "imagewidget.h"
#include "qs.h"

namespace platform {

// handler_ is one shared function that every element made later is given, so onClick can set or
// replace it at any time and all elements follow.
ControlArray::ControlArray(Form& form, std::string_view name, Role role)
    : parent_(form.widget()),
      name_(name),
      role_(role),
      handler_(std::make_shared<std::function<void(int)>>()) {}

// Both vectors grow together and stay the same length; making k = 5 in an array of two leaves
// indices 2 to 4 null and not design-time. The element is named like name(5).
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

// Element 0 is the model and must exist: at() throws on an empty array.
void ControlArray::create(int k) {
    const ImageWidget* model = elements_.at(0);
    ImageWidget* widget = make(k);
    widget->picture = model->picture;
    formOf(widget)->setPlace(widget, widget, model->place);
    widget->setEnabled(model->isEnabled());
    widget->hide();
}

// The slot stays in the vector as null, so other indices never shift and exists(k) turns false.
void ControlArray::destroy(int k) {
    assert(exists(k) && !designTime_[std::size_t(k)]);
    delete elements_[std::size_t(k)];
    elements_[std::size_t(k)] = nullptr;
}

// Design-time elements are skipped here, so destroy's assertion holds for each call.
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

// Negative or past-the-end indices give false rather than failing.
bool ControlArray::exists(int k) const {
    return k >= 0 && std::size_t(k) < elements_.size() && elements_[std::size_t(k)] != nullptr;
}

ImageControl ControlArray::operator[](int k) const {
    assert(exists(k));
    return ImageControl(elements_[std::size_t(k)]);
}

void ControlArray::onClick(std::function<void(int)> handler) { *handler_ = std::move(handler); }

// Missing indices are ignored without error.
void ControlArray::click(int k) {
    if (exists(k)) {
        elements_[std::size_t(k)]->click();
    }
}

}  // namespace platform
