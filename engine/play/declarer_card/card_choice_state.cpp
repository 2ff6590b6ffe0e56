#include "engine/play/declarer_card/card_choice_state.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/play_cursor.h"

namespace declarer_card {

Rank seatLowestRank(const DeclarerCardChoice& c, Suit suit) {
    const AGlobal& g = sharedGlobal();
    if (!inSuitRange(suit)) return kNoCard;
    const std::int32_t count = c.declarer ? g.actingHeldCounts[suit] : g.dummyHeldCounts[suit];
    return heldRank(g.curSeat, suit, count);
}

Rank seatCardAtTrumpCount(const DeclarerCardChoice& c, Suit suit) {
    const AGlobal& g = sharedGlobal();
    if (!inSuitRange(c.trumps)) return kNoCard;
    const std::int32_t count =
        c.declarer ? g.actingHeldCounts[c.trumps] : g.dummyHeldCounts[c.trumps];
    return heldRank(g.curSeat, suit, count);
}

bool playedAtLeast(Suit suit, int k) {
    return playedRank(suit, k) != kNoCard;
}

bool playTopCard(DeclarerCardChoice& c, Suit suit) {
    AGlobal& g = sharedGlobal();
    if (heldRank(g.curSeat, suit, 1) == kNoCard) return false;
    g.chosenSuit = suit;
    commitPlayDecision(c.decided);
    return true;
}

bool playLowestCard(DeclarerCardChoice& c, Suit suit) {
    AGlobal& g = sharedGlobal();
    g.chosenSuit = suit;
    if (!chooseLowestCardOfChosenSuit()) return false;
    c.decided = 1;
    return true;
}

bool playByCardChooser(DeclarerCardChoice& c, Suit suit) {
    AGlobal& g = sharedGlobal();
    g.curSuit = suit;
    if (chooseLowestOrTopInSuit() == 0) return false;
    c.decided = 1;
    return true;
}

}  // namespace declarer_card
