/*
 * Both tests read the shared play state afresh on each call; the suit search also hands back its
 * find through chosenSuit, which is meaningful only after true.
 */
#include "engine/play/declarer_rules/memo_suit_tests.h"

#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/play/support/holding_reads.h"

bool planMemoBSuitIsCurrent() {
    const AGlobal& g = sharedGlobal();
    return trumpsAccountedFor() && g.planMemoB.suit == g.curSuit;
}

bool findSuitPartnerAceQueenTen() {
    AGlobal& g = sharedGlobal();
    for (Suit suit = 1; suit <= 4; ++suit) {
        if (isTrumpSuit(suit)) continue;
        const Rank third = partnerRankIn(suit, 3);
        const Rank top = seatRankIn(suit, 1);
        // The third-highest card rules out the jack: A-Q-10 opposite 8-3 passes, A-Q-J fails, and
        // so does a void seat.
        if (partnerRankIn(suit, 1) == kAce && partnerRankIn(suit, 2) == kQueen &&
            (third == kNine || third == kTen) && top != kNoCard && top <= kEight) {
            g.chosenSuit = suit;
            return true;
        }
    }
    return false;
}
