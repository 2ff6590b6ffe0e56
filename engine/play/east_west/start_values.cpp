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

// The declaring side's combined trumps, declarer's and dummy's as dealt. The play-start
// estimate, which writes the other plan values, runs only when North or West declares; with
// East (or South, on a hint) declaring it would leave this count at nought, and every rule
// that asks for "fewer than eight (nine) trumps between the hands" would take a side holding
// nine or ten for a short fit. So the count is taken from the hands for whichever seat
// declares, the same number the estimate records; the margin and the weak short suit, which
// are the estimate's judgement and not a count of cards, stay unset for East.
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
