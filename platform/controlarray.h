#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "imagecontrol.h"
#include "picture.h"
#include "twips.h"

class QWidget;

namespace platform {

class Form;
class ImageWidget;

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

}  // namespace platform
