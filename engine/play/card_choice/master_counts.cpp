/*
 * Asks holdsMasterInSuit once per suit, so the total runs from 0 to 4.
 */
#include "engine/play/card_choice/master_counts.h"

#include "engine/core/global.h"
#include "engine/play/support/master_cards.h"

std::int32_t countMastersOfSeat() {
    std::int32_t count = 0;
    for (std::int32_t suit = 1; suit <= 4; ++suit) count += holdsMasterInSuit(suit) ? 1 : 0;
    return count;
}
