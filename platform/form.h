#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "twips.h"

class QAction;
class QMenu;
class QWidget;

namespace platform {

class FormWidget;

// A top-level window. Its controls are children of it and live as long as it does.
class Form {
public:
    // The window is not shown until show(); its client area sits at clientArea on the screen,
    // unless that would leave part of it off the screen. The player may resize it, and the board
    // zooms with it. Ctrl+W closes it.
    Form(std::string_view name, std::string_view caption, Rect clientArea);
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    void show();
    QWidget* widget() const;

    // The board is drawn at the largest scale at which it fits the window, from half its own
    // size up, in the middle of whatever room it leaves; controls keep their places in its own
    // units (twips at scale 1).
    double scale() const;
    // From now on the board's letters need the width letters, and the word on it the width
    // word, in twips. The window keeps the size the player gave it, but where the word needs
    // more at the scale that size gives the letters' board, it widens within the screen's free
    // area for as long as a word needs it; where even that is not enough the board zooms out.
    void showWidth(int letters, int word);

    // Controls are read by assistive technology, and reached with Tab, in the order in which
    // their orderNext() is called after startOrder().
    void startOrder();
    // What a screen reader learns of the window beyond its caption: the game's last event.
    void setAccessibleDescription(const std::string& description);

    // A command of the window's context menu (right button, the Menu key or Shift+F10), in the
    // order added, also reached with its keys ("Ctrl+O", or several: "Ctrl+N; F2"; none when
    // empty) while the window is active.
    // The handle stays valid as long as the form.
    class Command {
    public:
        // A disabled command shows greyed in the menu, and its keys do nothing.
        void setEnabled(bool enabled);

    private:
        friend class Form;
        explicit Command(QAction* action) : action_(action) {}
        QAction* action_;
    };
    Command addCommand(std::string_view text, std::string_view keys, std::function<void()> handler);
    // A command that is one of a set of choices, shown with a mark while setChecked(true) says so,
    // whatever the handler did when chosen; at most one of the set is marked. The handle stays
    // valid as long as the form.
    class Choice {
    public:
        void setChecked(bool checked);

    private:
        friend class Form;
        explicit Choice(QAction* action) : action_(action) {}
        QAction* action_;
    };
    Choice addChoice(std::string_view text, std::function<void()> handler);
    // A submenu of more choices of the same set, in the order added.
    class Submenu {
    public:
        Choice addChoice(std::string_view text, std::function<void()> handler);
        void addSeparator();

    private:
        friend class Form;
        Submenu(Form* form, QMenu* menu) : form_(form), menu_(menu) {}
        Form* form_;
        QMenu* menu_;
    };
    // Filled by fill the first time it is about to show, so that what it lists costs nothing
    // before the player looks.
    void addSubmenu(std::string_view text, std::function<void(Submenu&)> fill);
    // A line in the menu between the commands added before and after.
    void addSeparator();
    // Closes the window, as its close button does.
    void close();
    // Called as the window closes, however it is closed, before it goes.
    void onClose(std::function<void()> handler);

    // The window's place, the size the player gave it (not one a long word widened it to), and
    // whether it is maximized ("155 140 640 254 maximized"): to be given back to restorePlace at
    // the next run.
    std::string place() const;
    // Before the window shows: puts it where place() once said, with the board at the size that
    // gives, where that lies whole on a screen present now. Otherwise (a screen gone, a smaller
    // one, a place that is not one) it stays where it is.
    void restorePlace(const std::string& place);

    // Keys pressed while the window is active and no control takes them: the character a key
    // types, in UTF-8 as it typed it ("a", "É", "ж"), "\n" for Enter or Return, " " for Space.
    // Keys that type nothing, or with Ctrl or Alt held, are ignored.
    // A letter control under the keyboard's focus mark takes Space and Enter itself, as a press,
    // and the arrow keys, which move the mark.
    void onKey(std::function<void(const std::string& key)> handler);

private:
    // The context menu the commands go in: the right button, the Menu key or Shift+F10 opens it.
    void makeMenu();
    QAction* makeChoice(std::string_view text, std::function<void()> handler);

    std::unique_ptr<FormWidget> window_;
};

}  // namespace platform
