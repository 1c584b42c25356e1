// The picture box: a picture in its place on the board.
#include "picturebox.h"

#include <string>

#include "form.h"
#include "formwidget.h"
#include "pictureboxwidget.h"
#include "qs.h"

namespace platform {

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

}  // namespace platform
