#pragma once

#include <string>

#include "picture.h"

namespace platform {

class ImageWidget;

// One element of a control array: draws its picture stretched to its own size, dimmed while
// disabled. A handle: copying it copies the reference, not the control.
class ImageControl {
public:
    explicit ImageControl(ImageWidget* widget) : widget_(widget) {}

    void setPicture(const Picture& picture);
    int left() const;  // twips, like every position here
    void setLeft(int left);
    int top() const;
    void setTop(int top);
    int width() const;
    void setVisible(bool visible);
    void setEnabled(bool enabled);
    void orderNext();  // see Form::startOrder
    // What a screen reader says for it, and what it adds when asked for more.
    void setAccessibleName(const std::string& name);
    void setAccessibleDescription(const std::string& description);

private:
    ImageWidget* widget_;
};

}  // namespace platform
