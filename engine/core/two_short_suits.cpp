/*
 * Walks the suits once in engine order, tallying short suits and lone kings together.
 */
#include "engine/core/two_short_suits.h"

#include "engine/core/types.h"
#include "engine/core/work_hand_cards.h"

bool twoShortSuitsKingCount(std::int32_t& kings) {
    kings = 0;
    std::int32_t shortSuits = 0;
    // Stops at the second short suit: with 1-1-1-10, clubs go unread.
    for (Suit suit = kSpades; suit <= kDiamonds && shortSuits < 2; ++suit) {
        if (workLength(suit) > 1) continue;
        ++shortSuits;
        if (workLength(suit) == 1 && workRank(suit, 1) == kKing) ++kings;
    }
    return shortSuits >= 2;
}
