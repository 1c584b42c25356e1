#pragma once

#include <filesystem>
#include <functional>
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

// A word typed by one player for another to guess, and a hint if they like.
struct FriendsWord {
    std::string word;  // as typed, blanks around it dropped
    std::string hint;
};
// Asks for it in a dialog where the word is hidden as it is typed, unless the player ticks the
// box that shows it. check says why a word cannot be played ("" where it can): told in the
// dialog as it is typed, and Play waits for a word that can. Nothing when the player cancelled.
std::optional<FriendsWord> askFriendsWord(const Form& owner, const std::string& caption,
                                          std::function<std::string(const std::string&)> check);

}  // namespace platform
