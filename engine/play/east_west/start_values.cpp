#include "engine/play/east_west/start_values.h"

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"

namespace {

// The first card of the first trick: from the trick history once the trick is complete, else
// from the trick in progress.
TheDeckRec openingLead() {
    const AGlobal& g = sharedGlobal();
    if (g.trickHistory[1][1].rank != kNoCard) return g.trickHistory[1][1];
    if (g.tricksPlayed == 0) return g.currentTrick[1];
    return TheDeckRec{};
}

}  // namespace

std::int32_t openingLeadSuit() {
    return openingLead().suit;
}

std::int32_t openingLeadRank() {
    return openingLead().rank;
}

char openingLeaderLetter() {
    const TheDeckRec lead = openingLead();
    return lead.rank != kNoCard ? seatLetter(lead.seat) : '0';
}

std::int32_t partnershipTrumpCount() {
    const AGlobal& g = sharedGlobal();
    if (!g.trumpContract || !inSuitRange(g.trumpSuit)) return 0;
    const Seat declarer = g.contractDeclarer;
    if (!inSeatRange(declarer)) return 0;
    std::int32_t count = 0;
    for (Seat seat : {declarer, partnerOf(declarer)}) {
        for (int slot = 1; slot <= 13; ++slot) {
            if (g.dealtHands[seat][slot].rank != kNoCard &&
                g.dealtHands[seat][slot].suit == g.trumpSuit) {
                ++count;
            }
        }
    }
    return count;
}

std::int32_t planTrickMargin() {
    return sharedGlobal().planTrickMargin;
}
