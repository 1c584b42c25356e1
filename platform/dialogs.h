#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Form;

// The desktop's dialog for opening a file, starting in folder: the file chosen, or nothing when
// the player cancelled.
std::optional<std::filesystem::path> chooseFile(const Form& owner, const std::string& caption,
                                                const std::filesystem::path& folder);

// A modal box with a heading over a table (the first row heads the columns), and buttons; the
// index of the button pressed. Escape or closing the box counts as the last button.
int showTable(const Form& owner, const std::string& caption, const std::string& heading,
              const std::vector<std::vector<std::string>>& rows,
              const std::vector<std::string>& buttons);

// A question with two answers; true for the first. Escape counts as the second.
bool ask(const Form& owner, const std::string& caption, const std::string& question,
         const std::string& yes, const std::string& no);

// The desktop's about box: a title line, then paragraphs.
void aboutBox(const Form& owner, const std::string& caption, const std::string& title,
              const std::vector<std::string>& paragraphs);

}  // namespace platform
