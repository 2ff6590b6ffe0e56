/*
 * Answers the small questions the declaring-side rules ask about holdings, played cards and
 * contract level, and carries out the card actions they end with. The reads go straight to the
 * shared global state, so they follow curSeat as it stands at the call. The actions report through
 * the caller's decided flag, which a rule tests before moving on.
 */
#include "engine/play/declarer_card/card_choice_state.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/play/suit_decider/declarer_suit_play.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"

namespace declarer_card {

Rank seatLowestRank(const DeclarerCardChoice& c, Suit suit) {
    const AGlobal& g = sharedGlobal();
    if (!inSuitRange(suit)) return kNoCard;
    const std::int32_t count = c.declarer ? g.actingHeldCounts[suit] : g.dummyHeldCounts[suit];
    return heldRank(g.curSeat, suit, count);
}

// The count comes from trumps but the card from suit: with three trumps and five cards of suit
// this is the third highest, not the lowest.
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

void handOverToSuitDecider(DeclarerCardChoice& c) {
    // Stays set even when nothing is decided, so later rules that test it see the hand-over.
    sharedGlobal().playRuleFlagB = 1;
    chooseDeclarerSuitPlay(c.decided);
}

void replanWithSuitDecider(DeclarerCardChoice& c) {
    AGlobal& g = sharedGlobal();
    // Counts 0, 1 and 2 pass; at 3 the call returns with playRuleFlagB untouched.
    if (g.northTreeValue > 2) return;
    g.playRuleFlagB = 1;
    // Raised before the call, so a re-plan reached from inside the decider already counts this
    // one.
    g.northTreeValue += 1;
    chooseDeclarerSuitPlay(c.decided);
}

bool lowestForSeat(Flag& decided) {
    if (chooseSuitForSeat(true) == 0) return false;
    decided = 1;
    return true;
}

bool slamLevel() {
    const char level = sharedGlobal().callLevel;
    return level == '6' || level == '7';
}

bool seatHoldsTrump() {
    const Suit trumps = sharedGlobal().trumpSuit;
    // The range test comes first so that no length is looked up for a strain that is not a suit.
    return inSuitRange(trumps) && seatLengthIn(trumps) > 0;
}

bool partnerHoldsTrump() {
    const Suit trumps = sharedGlobal().trumpSuit;
    return inSuitRange(trumps) && partnerLengthIn(trumps) > 0;
}

bool playTopCard(DeclarerCardChoice& c, Suit suit) {
    return playTop(suit, c.decided);
}

bool playLowestCard(DeclarerCardChoice& c, Suit suit) {
    return playLowest(suit, c.decided);
}

// Unlike playByChooser, a suit outside 1..4 still goes to the chooser (curCardIndex := 1).
bool playByCardChooser(DeclarerCardChoice& c, Suit suit) {
    // curSuit stays on suit even when no card is decided; a caller that goes on must reset it.
    sharedGlobal().curSuit = suit;
    return chooserInCurrent(c.decided);
}

}  // namespace declarer_card
