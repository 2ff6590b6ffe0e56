/*
 * Gives the declaring side's lead rules their shared vocabulary: questions about the two hands,
 * and actions that fix a card. Everything goes through the one AGlobal: questions mainly read
 * curSeat and trumpSuit, while the card actions here write chosenSuit and chosenCardIndex and
 * raise the caller's decided flag. An action here that returns false has written nothing, so a
 * rule can fall through to the next. Planning is separate from playing: planSuitForSeat notes a
 * suit but chooses no card.
 */
#include "engine/play/declarer_modules/module_terms.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/core/trick.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/card_in_suit.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"

namespace declarer_modules {

ModuleEntry readModuleEntry() {
    AGlobal& g = sharedGlobal();
    ModuleEntry e;
    e.tricks = completedTrickCount();
    e.trumps = g.trumpSuit;
    e.trumpsAccounted = trumpsAccountedFor();
    e.partner = partnerOf(g.curSeat);
    e.winnerSuit = g.lastTrickWinner.suit;
    // This write outlives the call: later rules, such as the slam plans, read curSuit without
    // setting it first.
    g.curSuit = e.winnerSuit;
    return e;
}

bool playCardAt(Suit suit, int k, Flag& decided) {
    AGlobal& g = sharedGlobal();
    if (!inSuitRange(suit) || seatRankIn(suit, k) == kNoCard) return false;
    g.chosenSuit = suit;
    g.chosenCardIndex = k;
    decided = 1;
    return true;
}

int sideAndPlayed(Suit suit) {
    if (!inSuitRange(suit)) return 0;
    return sideLengthInSuit(suit) + playedSlotCount(suit);
}

Suit onlySideSuitOf(bool usePartner) {
    const AGlobal& g = sharedGlobal();
    if (!g.trumpContract || !inSeatRange(g.curSeat)) return kNoSuit;
    const Seat seat = usePartner ? partnerOf(g.curSeat) : g.curSeat;
    if (heldRank(seat, g.trumpSuit, 1) == kNoCard) return kNoSuit;
    Suit found = kNoSuit;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == g.trumpSuit || heldRank(seat, suit, 1) == kNoCard) continue;
        // A second side suit settles the answer at once. A hand of trumps alone leaves the loop
        // with kNoSuit too, so callers cannot tell none from several.
        if (found != kNoSuit) return kNoSuit;
        found = suit;
    }
    return found;
}

bool partnerHoldsAnySideMaster() {
    const Suit trumps = sharedGlobal().trumpSuit;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit != trumps && partnerHoldsMasterIn(suit)) return true;
    }
    return false;
}

Rank seatLowestIn(Suit suit) {
    // Slots count down from the top card at 1, so the length is also the lowest card's slot: with
    // four cards, slot 4.
    return seatRankIn(suit, seatLengthIn(suit));
}

Rank partnerLowestIn(Suit suit) {
    return partnerRankIn(suit, partnerLengthIn(suit));
}

bool seatLowTrumpUnderPartnerTop() {
    const Suit trumps = sharedGlobal().trumpSuit;
    return seatLowestIn(trumps) < partnerRankIn(trumps, 1);
}

bool seatIsDummy() {
    return sharedGlobal().curSeat == dummySeat();
}

bool seatHoldsExactlyTwoSuits() {
    Suit first = kNoSuit;
    Suit second = kNoSuit;
    return longSuitsPattern(first, second);
}

bool seatHoldsTwoSuits(Suit& first, Suit& second) {
    // Cleared first because callers such as seatHoldsTrumpsAndOneSuit pass uninitialised
    // variables.
    first = kNoSuit;
    second = kNoSuit;
    return longSuitsPattern(first, second);
}

bool seatHoldsTrumpsAndOneSuit() {
    Suit a;
    Suit b;
    const Suit t = sharedGlobal().trumpSuit;
    return seatHoldsTwoSuits(a, b) && (a == t || b == t);
}

bool seatHoldsSideSuits(int n) {
    int held = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        // With a trump suit set at most three suits can count, so n = 4 is then never met.
        if (isSideSuit(suit) && seatLengthIn(suit) > 0) ++held;
    }
    return held == n;
}

namespace {
// The test on chosenSuit asked of another suit; chosenSuit is put back.
template <typename Test>
bool askOfSuit(Suit suit, Test test) {
    AGlobal& g = sharedGlobal();
    // Only chosenSuit is saved, so anything else the test writes stays changed.
    const Suit saved = g.chosenSuit;
    g.chosenSuit = suit;
    const bool answer = test();
    g.chosenSuit = saved;
    return answer;
}
}  // namespace

bool honoursAllWinIn(Suit suit) {
    return askOfSuit(suit, [] { return honoursAllWinChosen(); });
}

bool ourSideHoldsTopCardsOf(Suit suit) {
    return askOfSuit(suit, [] { return ourSideHoldsTopCards(true); });
}

void planSuitForSeat(Suit suit) {
    AGlobal& g = sharedGlobal();
    // The memo and planSuit must agree: the hand-over rule of the second module compares them, and
    // also needs playRuleFlagB clear.
    g.chosenSuitMemo = suit;
    g.planSuit = suit;
    g.planSeat = g.curSeat;
    g.playRuleFlagB = 0;
    g.suitChoiceFlags[1] = 1;
}

bool topTrumpsOut(Suit t) {
    // One of the two being accounted for is enough to make this false.
    return !isRankAccountedForIn(t, kAce) && !isRankAccountedForIn(t, kKing);
}

bool plannedAndSafe() { return sidePlannedTrumpSuit() && sharedGlobal().trumpSafetyFlag; }

bool playLowestTrump(Suit trumps, Flag& decided) {
    AGlobal& g = sharedGlobal();
    const std::int32_t count = seatLengthIn(trumps);
    if (count < 1) return false;
    g.chosenSuit = trumps;
    // Holding three trumps gives index 3, the last slot.
    g.chosenCardIndex = count;
    decided = 1;
    return true;
}

}  // namespace declarer_modules
