/*
 * Answers yes-or-no questions about suit holdings for curSeat and its partner, and leaves the
 * suits and plans it settles on in the shared AGlobal. Helpers that take no suit read curSuit, so
 * a CurSuitGuard holds the caller's value while another suit is put there. Several functions begin
 * with a picker that reports through chosenSuit, and that value has to be copied before the next
 * picker runs. Some write chosenSuit before their last condition, so it is meaningful to a caller
 * only after true.
 */
#include "engine/play/declarer_modules/driver_suit_tests.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/card_choice/side_suits_left.h"
#include "engine/play/declarer_modules/module_terms.h"
#include "engine/play/leading/tree_terms.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/holding_patterns.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace declarer_modules;

namespace {

// Our side holds the master sequence of the suit (curSuit put back).
bool masterSequenceIn(Suit suit) {
    CurSuitGuard keep;
    sharedGlobal().curSuit = suit;
    return ourSideHasMasterSequence();
}

// One hand's five or more with the ten or lower second facing the other hand's singleton.
bool longFacingSingleton(Suit suit, bool seatLong) {
    const Rank second = seatLong ? seatRankIn(suit, 2) : partnerRankIn(suit, 2);
    const int longLength = seatLong ? seatLengthIn(suit) : partnerLengthIn(suit);
    const int shortLength = seatLong ? partnerLengthIn(suit) : seatLengthIn(suit);
    // The long hand's second card is capped at the ten, so A-10-6-4-2 facing a singleton passes
    // and A-J-6-4-2 does not.
    return tree_terms::isSideSuit(suit) && untouched(suit) && shortLength == 1 && longLength >= 5 &&
           second <= kTen && !masterSequenceIn(suit);
}

// The seat's second card, nine or better, over partner's void, with `played` cards of the suit
// out and the third highest of them the nine or better.
bool secondCardOverVoid(Suit suit, int played) {
    // A filled slot number `played` shows that at least that many cards of the suit have gone.
    return partnerLengthIn(suit) == 0 && seatRankIn(suit, 2) >= kNine &&
           playedRank(suit, played) != kNoCard && playedRank(suit, 3) >= kNine;
}

}  // namespace

bool findPartnerAceQueenSuit() {
    AGlobal& g = sharedGlobal();
    // The pick's suit is kept aside so the scan can skip it; it stays in chosenSuit if no second
    // suit is found.
    if (!pickSuitTopThreeOnly()) return false;
    const Suit topThree = g.chosenSuit;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (!tree_terms::isSideSuit(u) || u == topThree || !untouched(u)) continue;
        if (partnerRankIn(u, 1) != kAce || partnerRankIn(u, 2) != kQueen) continue;
        // At most three dealt and at least three still held means exactly three, so the total of
        // seven below gives partner four.
        if (workHandRank(u, 1) > kNine || workHandLength(u) > 3 || seatLengthIn(u) < 3) continue;
        if (isRankAccountedForIn(u, kKing) || lengthWithDummyOf(u) != 7) continue;
        g.chosenSuit = u;
        g.declarerPlayNoteFlag = 1;
        return true;
    }
    return false;
}

bool findCrossRuffSuits() {
    AGlobal& g = sharedGlobal();
    bool paired = false;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (!longFacingSingleton(u, true)) continue;
        // Written before a partner suit is known, and overwritten by each later match, so the last
        // one stands.
        g.chosenSuit = u;
        for (Suit v = kSpades; v <= kDiamonds; ++v) {
            if (v != u && longFacingSingleton(v, false)) paired = true;
        }
    }
    return paired;
}

bool planDoubleFinesseSuit() {
    AGlobal& g = sharedGlobal();
    Suit found = kNoSuit;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (!tree_terms::isSideSuit(u) || seatRankIn(u, 1) != kAce || seatLengthIn(u) < 3 ||
            seatRankIn(u, 2) < kTen) {
            continue;
        }
        if (partnerLengthIn(u) < 4 || partnerRankIn(u, 1) < kTen) continue;
        // With king and queen out, the seat's second card and partner's top card must be the jack
        // and ten, one each, as in A-10-4 facing J-7-5-2. There is no early exit, so a later suit
        // replaces an earlier one.
        if (!isRankAccountedForIn(u, kQueen) && !isRankAccountedForIn(u, kKing)) found = u;
    }
    if (found == kNoSuit) return false;
    // The side suit is handed on through the memo and plan fields, since chosenSuit ends up
    // holding trumps.
    g.chosenSuitMemo = found;
    g.suitChoiceFlags[1] = 1;
    g.planSuit = found;
    g.planSeat = partnerOf(g.curSeat);
    g.planFlag = 1;
    g.playMemoI = found;
    g.playRuleFlagF = 1;
    // Trumps are drawn first; the suit is led from partner's hand later.
    g.chosenSuit = g.trumpSuit;
    return true;
}

bool chooseSuitAfterRhoMark(Suit a, Suit b) {
    AGlobal& g = sharedGlobal();
    const Suit named = a == g.trumpSuit ? b : a;
    if (!inSuitRange(named)) return false;
    CurSuitGuard keep;
    g.curSuit = named;
    if (!rhoSuitMark()) return false;
    g.chosenSuit = named;
    // Either suit can satisfy this, but a needs seven cards played and b eight.
    return (inSuitRange(a) && secondCardOverVoid(a, 7)) ||
           (inSuitRange(b) && secondCardOverVoid(b, 8));
}

bool startCrossRuffSuit() {
    AGlobal& g = sharedGlobal();
    if (!inSeatRange(g.curSeat)) return false;
    const Suit a = findSuitPartnerVoidWithTrumps();
    if (!inSuitRange(a)) return false;
    const Seat seat = g.curSeat;
    // The same finder is run from partner's side to get a suit the seat itself is void in; curSeat
    // must be put back before anything else reads it.
    g.curSeat = partnerOf(seat);
    const Suit back = findSuitPartnerVoidWithTrumps();
    g.curSeat = seat;
    const bool crossRuff = inSuitRange(back) && back != a;
    Suit c = kNoSuit;
    if (!crossRuff) {
        // Without a ruff in each direction, a seat singleton in a suit other than a is required,
        // and that singleton becomes the plan.
        if (!pickSuitSeatSingleton() || g.chosenSuit == a) return false;
        c = g.chosenSuit;
    }
    // Set again because the finders above may have left another suit in chosenSuit.
    g.chosenSuit = a;
    g.chosenSuitMemo = a;
    g.playRuleFlagB = 0;
    if (!crossRuff) {
        g.planSuit = c;
        g.planSeat = seat;
    }
    return true;
}

bool memoSuitLastCardTest() {
    AGlobal& g = sharedGlobal();
    const Suit m = g.chosenSuitMemo;
    const Suit t = g.trumpSuit;
    if (!inSuitRange(m) || !tree_terms::isSideSuit(m) || !inSuitRange(t)) return false;
    // Twelve cards held or played leave one with the opponents; with the seat void, partner's two
    // need ten played.
    if (partnerLengthIn(m) < 2 || sideAndPlayed(m) != 12 || seatLengthIn(m) != 0) return false;
    const bool dummy = seatLetter(g.curSeat) == g.dummyLetter;
    const int trumps = dummy ? dummyTrumpCount() : trumpHeldCount();
    // Slot trumps - 1 is the seat's second lowest trump: the third of four, or the higher of two.
    // It must rank below partner's second trump.
    if (trumps < 2 || seatRankIn(t, trumps - 1) >= partnerRankIn(t, 2)) return false;
    if (!onlyOneSideSuitLeft(false)) return false;
    const Suit v = g.chosenSuit;
    if (partnerLengthIn(v) == 0 || holdsMasterInSuit(v)) return false;
    CurSuitGuard keep;
    g.curSuit = v;
    return !ourSideHoldsTopCards(false);
}

bool masterOppositePartnerSingletonTest() {
    AGlobal& g = sharedGlobal();
    const Suit x = suitWithAceAndPartnerSingleton();
    if (!inSuitRange(x) || !partnerHoldsTrump() || playedRank(x, 6) != kNoCard) return false;
    if (seatLengthIn(x) < 2 || !holdsMasterInSuit(x)) return false;
    CurSuitGuard keep;
    g.curSuit = x;
    if (ourSideHonoursAllWin() || ourSideHoldsTopCards(false)) return false;
    // While a trump is still out, an opponent who has shown out of the suit could ruff it, so that
    // case is refused.
    return trumpsAccountedFor() || !opponentShowedOutOfCurrentSuit();
}

bool findSuitToKnockOutAce() {
    AGlobal& g = sharedGlobal();
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (!tree_terms::isSideSuit(u) || workHandLength(u) != 4 || !untouched(u)) continue;
        // The suit is untouched, so king, queen and jack accounted for means our side holds all
        // three. Four cards with the seat and six in total leave partner two.
        if (isRankAccountedForIn(u, kAce) || !isRankAccountedForIn(u, kKing) ||
            !isRankAccountedForIn(u, kQueen) || !isRankAccountedForIn(u, kJack) ||
            lengthWithDummyOf(u) != 6) {
            continue;
        }
        g.chosenSuit = u;
        g.chosenSuitMemo = u;
        g.suitChoiceFlags[1] = 1;
        g.playRuleFlagB = 0;
        return true;
    }
    return false;
}
