#pragma once

#include <string>
#include <string_view>

#include "picture.h"
#include "twips.h"

namespace platform {

class Form;
class PictureBoxWidget;

// Shows its picture at natural size (times the board's scale) from its top-left corner; whatever
// lies outside is cut off.
class PictureBox {
public:
    PictureBox(Form& form, std::string_view name, Rect place);

    void setPicture(const Picture& picture);
    // What a screen reader says for it.
    void setAccessibleName(const std::string& name);
    void orderNext();  // see Form::startOrder

private:
    PictureBoxWidget* widget_;  // owned by the form
};

}  // namespace platform
