#include "deck.h"

#include <algorithm>

std::size_t Deck::deal(const WordList& list, const std::function<double()>& draw) {
    for (;;) {
        if (list.size() != size_ || dealt_.size() >= size_) {
            size_ = list.size();
            dealt_.clear();
            words_.clear();
        }
        // The k-th of the words still in the deck, counted in the list's order: every one
        // equally likely.
        const std::size_t left = size_ - dealt_.size();
        const auto k =
            std::min(static_cast<std::size_t>(draw() * static_cast<double>(left)), left - 1);
        // Below dealt_[i] lie dealt_[i] - i words still in the deck; the word sought lies past
        // every dealt index that has no more than k of them below it.
        std::size_t low = 0, high = dealt_.size();
        while (low < high) {
            const std::size_t middle = (low + high) / 2;
            if (dealt_[middle] - middle <= k) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        const std::size_t index = k + low;
        dealt_.insert(dealt_.begin() + std::ptrdiff_t(low), index);
        if (words_.emplace(list.word(index)).second) {
            return index;
        }
    }
}
