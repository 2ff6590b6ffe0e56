/*
 * Reads partner's length in whichever shared suit the flag selects, changing nothing.
 */
#include "engine/play/card_choice/partner_card_count.h"

#include "engine/core/global.h"
#include "engine/play/support/holding_reads.h"

std::int32_t partnerCardCount(bool useChosen) {
    const AGlobal& g = sharedGlobal();
    return partnerLengthIn(useChosen ? g.chosenSuit : g.curSuit);
}
