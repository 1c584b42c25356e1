/*
 * Deals a list's next word from its deck, with its hint, letters and list name.
 */
#include "wordsource.h"

Secret ListSource::next(const std::function<double()>& draw) {
    const std::size_t i = deck_->deal(words_, draw);
    return {std::string(words_.word(i)), std::string(words_.hint(i)), &words_.alphabet(), name_};
}
