/*
 * Suits are chosen by length and top card, and the stopper checks pass the suit under test through
 * the shared curSuit, which is therefore set before each currentSuitStopped call.
 */
#include "engine/bidding/responder_rebid/side_suit_tests.h"

#include <array>

#include "engine/core/auction_records.h"
#include "engine/core/global.h"
#include "engine/core/hand_shape.h"
#include "engine/core/seats.h"
#include "engine/core/stoppers.h"
#include "engine/core/types.h"
#include "engine/core/work_hand_cards.h"

char firstUnbidSuitLetter() {
    const char twoSuiterTop = equalTwoSuiterTopSuit();
    // With an equal two-suiter, our last bid suit is not skipped on its own account.
    const std::int32_t skipA =
        twoSuiterTop != '0' ? strainIndex(twoSuiterTop) : ourLastBidStrainIndex();
    const std::int32_t skipB = ourHighestSuitBidIndex();
    constexpr std::array<Suit, 4> kOrder{kSpades, kHearts, kClubs, kDiamonds};
    for (const Suit suit : kOrder) {
        if (suit == skipA || suit == skipB) continue;
        const bool fiveCards = workRank(suit, 5) != kNoCard;
        // A fourth-highest card exists only with four or more cards: J-8-6-3 qualifies, 10-9-8-7
        // does not.
        const bool goodFour = workRank(suit, 4) != kNoCard && workRank(suit, 1) >= kJack;
        if (fiveCards || goodFour) return strainChar(suit);
    }
    return kNoStrain;
}

bool majorAndMinorStopped() {
    AGlobal& g = sharedGlobal();
    const std::int32_t kept = g.curSuit;
    Flag found = 0;
    g.curSuit = ourLastBidStrainIndex() == kSpades ? kHearts : kSpades;
    if (currentSuitStopped()) otherMinorStopped(found);
    // Restored last, because otherMinorStopped overwrites curSuit as well.
    g.curSuit = kept;
    return found != 0;
}

void otherMinorStopped(Flag& found) {
    AGlobal& g = sharedGlobal();
    g.curSuit = partnerLastCallStrainIndex() == kClubs ? kDiamonds : kClubs;
    if (currentSuitStopped()) found = 1;
}
