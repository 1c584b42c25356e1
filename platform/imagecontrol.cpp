// An element of a control array, as the game handles it.
#include "imagecontrol.h"

#include <QString>
#include <string>

#include "formwidget.h"
#include "imagewidget.h"

namespace platform {

void ImageControl::setPicture(const Picture& picture) {
    // Only the stored picture changes here; update() asks for a repaint, and the paint scales it
    // to the board's present scale and ground.
    widget_->picture = picture;
    widget_->update();
}

int ImageControl::left() const { return widget_->place.left; }
void ImageControl::setLeft(int left) {
    // The whole place is copied and one edge changed, so the form sets the widget's geometry from
    // the full rectangle, in twips, at the present scale; the widget goes in twice, as the control
    // and as its Placed.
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
// A disabled control paints dimmed, takes no click, and arrow keys skip it.
void ImageControl::setEnabled(bool enabled) { widget_->setEnabled(enabled); }

void ImageControl::setAccessibleName(const std::string& name) {
    widget_->setAccessibleName(QString::fromStdString(name));
}

void ImageControl::setAccessibleDescription(const std::string& description) {
    widget_->setAccessibleDescription(QString::fromStdString(description));
}

}  // namespace platform
