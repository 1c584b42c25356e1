#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "picture.h"
#include "twips.h"

class QPushButton;
class QWidget;

namespace platform {

class Form;
class ImageWidget;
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

class CommandButton {
public:
    CommandButton(Form& form, std::string_view name, std::string_view caption, Rect place);

    void setVisible(bool visible);
    bool visible() const;
    void orderNext();  // see Form::startOrder
    // Reported only while the button is shown.
    void onClick(std::function<void()> handler);
    // As if clicked with the mouse; nothing happens while the button is hidden.
    void click();

private:
    QPushButton* button_;  // owned by the form
};

// A few lines of text on the board, hidden while it has none: a notice in a place of its own
// that covers no other control.
class Label {
public:
    Label(Form& form, std::string_view name, Rect place);

    // Shown with text; hidden while it is empty.
    void setText(const std::string& text);
    std::string text() const;
    void orderNext();  // see Form::startOrder

private:
    QWidget* label_;  // owned by the form
};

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

// A family of image controls addressed by index, sharing one click handler that is told the index.
// Elements placed at design time stay for the life of the form; the others are created as copies
// of element 0 and destroyed again while the game runs.
class ControlArray {
public:
    // How assistive technology presents the elements: as buttons, which can be pressed, or as
    // pictures.
    enum class Role { Button, Graphic };

    ControlArray(Form& form, std::string_view name, Role role);

    // A design-time element, shown at once.
    void place(int k, Rect where, const Picture& picture);
    // A new element k takes element 0's picture, place, size and enabled state, but starts hidden.
    // k must not exist yet.
    void create(int k);
    // k must exist and must not be a design-time element.
    void destroy(int k);
    // Destroys every element but those placed at design time.
    void clear();
    // The design-time elements' indices, in order.
    std::vector<int> placed() const;
    bool exists(int k) const;
    ImageControl operator[](int k) const;  // k must exist

    // Clicks on any element, visible and enabled, reach handler with that element's index.
    void onClick(std::function<void(int)> handler);
    // As if element k were clicked with the mouse: nothing happens unless it exists, is visible
    // and is enabled.
    void click(int k);

private:
    ImageWidget* make(int k);

    QWidget* parent_;
    std::string name_;
    Role role_;
    std::vector<ImageWidget*> elements_;  // by index; null where absent; owned by the form
    std::vector<bool> designTime_;
    std::shared_ptr<std::function<void(int)>> handler_;
};

// The picture a picture box or image control is showing, or null for any other widget. For tests
// and for describing the board to assistive technology.
const Picture* shownPicture(const QWidget* control);

}  // namespace platform
