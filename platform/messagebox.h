#pragma once

#include <functional>
#include <string>

namespace platform {

class Form;

// Shows text in a modal box captioned with the program's name, with OK alone, and returns once
// the player has pressed it. owner may be null while no window is up yet.
void messageBox(const Form* owner, const std::string& text);

// Tests answer message boxes through this: while a hook is set, it is called with the text in
// place of the box, and returning from it counts as pressing OK. An empty function removes it.
using MessageHook = std::function<void(const std::string& text)>;
void setMessageHook(MessageHook hook);

}  // namespace platform
