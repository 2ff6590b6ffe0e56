/*
 * Matches the cards of the seat under curSeat and its partner against fixed holding patterns,
 * using ranks still held, ranks already played and dealt lengths. Input and output both go through
 * the shared global: curSeat says whose cards are read, curSuit is the cursor for queries that
 * take no suit, and a passing suit is normally left in chosenSuit. A caller should therefore read
 * chosenSuit straight after a true answer, since the next successful finder overwrites it. A few
 * functions also write plan and memo fields, and do so only once all their conditions have passed.
 */
#include "engine/play/declarer_rules/fallback_finders.h"

#include "engine/core/claims.h"
#include "engine/core/honours.h"
#include "engine/core/play_state.h"
#include "engine/play/card_choice/honour_winner_tests.h"
#include "engine/play/declarer_rules/rule_reads.h"
#include "engine/play/leading/root_suit_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/shape_discard_tests.h"
#include "engine/play/support/suit_pick_loop.h"

namespace {

using declarer_reads::located;
using declarer_reads::nonePlayed;
using declarer_reads::own;
using declarer_reads::partners;

// A trump suit outside the suit range counts as zero trumps, so callers asking for a minimum
// number simply fail.
int trumpsHeld(Seat seat) {
    const Suit trumps = sharedGlobal().trumpSuit;
    return inSuitRange(trumps) ? holdingLength(seat, trumps) : 0;
}
int seatTrumps() {
    return trumpsHeld(sharedGlobal().curSeat);
}
int partnerTrumps() {
    return trumpsHeld(partnerOf(sharedGlobal().curSeat));
}
// The suit set to the first of the suits that passes; curSuit put back when none passes.
template <class Test>
bool moveCurSuitToFirst(Test test) {
    AGlobal& g = sharedGlobal();
    const Suit saved = g.curSuit;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        // The cursor must move before the test runs, because queries such as located(kQueen) name
        // no suit and read curSuit.
        g.curSuit = suit;
        if (test(suit)) return true;
    }
    g.curSuit = saved;
    return false;
}

}  // namespace

bool findAceQueenDoubletonSuit(bool usePartner) {
    AGlobal& g = sharedGlobal();
    const Seat saved = g.curSeat;
    // own and seatLengthIn read through curSeat, so moving the seat lets one pattern serve either
    // hand. It has to be put back on both outcomes.
    if (usePartner) g.curSeat = partnerOf(saved);
    const bool found = pickFirstSuit(
        [](Suit s) { return seatLengthIn(s) == 2 && own(s, 1) == kAce && own(s, 2) == kQueen; });
    g.curSeat = saved;
    return found;
}

// Ranks are numbered from the top, so a king as second card means the ace is above it. A-K-J
// passes, A-K-Q fails on the third card, and a bare A-K fails because a third card is required.
bool findKingSecondSuitOverLowPartner(std::int32_t minLength) {
    return pickFirstSuit([minLength](Suit s) {
        return isSideSuit(s) && own(s, 2) == kKing && own(s, 3) != kNoCard && own(s, 3) <= kJack &&
               partners(s, 1) <= kJack && lengthWithDummyOf(s) >= minLength;
    });
}

bool findSuitWithoutAceKingFewPlayed() {
    return pickFirstSuit([](Suit s) {
        return !ourSideDealtTopHonours(s, true) && playedRank(s, 3) == kNoCard &&
               highestPlayed(s) <= kTen && own(s, 1) >= kJack && partners(s, 1) >= kJack &&
               seatLengthIn(s) >= 3 && partnerLengthIn(s) >= 3;
    });
}

// The two tops must be the ace and the king, one in each hand. With queen and jack unlocated,
// second cards of nine or better can only be the ten and the nine, as in A-10-4 opposite K-9-3.
bool findSixCardSuitBothKingHigh() {
    return pickFirstSuit([](Suit s) {
        return isSideSuit(s) && nonePlayed(s) && own(s, 1) >= kKing && partners(s, 1) >= kKing &&
               own(s, 2) >= kNine && partners(s, 2) >= kNine && seatLengthIn(s) >= 3 &&
               !located(kJack) && !located(kQueen) && lengthWithDummyOf(s) == 6;
    });
}

bool sideSuitAceKingWithoutQueenLong() {
    // This loop moves curSuit itself so that chosenSuit stays untouched, and the guard restores
    // the cursor on either return.
    CurSuitGuard keep;
    for (Suit s = kSpades; s <= kDiamonds; ++s) {
        sharedGlobal().curSuit = s;
        if (isSideSuit(s) && playedRank(s, 6) == kNoCard && ourSideDealtTopHonours(s, true) &&
            !ourSideDealtTopHonours(s, false) && partners(s, 2) <= kNine && own(s, 2) <= kNine &&
            seatLengthIn(s) == 3 && partnerLengthIn(s) >= 5) {
            return true;
        }
    }
    return false;
}

// With the ace unaccounted for, two tops of queen or better must be the king in one hand and the
// queen in the other.
bool findSuitHighDoubletonOppositeHighThree() {
    return pickFirstSuit([](Suit s) {
        return own(s, 1) >= kQueen && seatLengthIn(s) == 2 && partners(s, 1) >= kQueen &&
               partnerLengthIn(s) == 3 && playedRank(s, 2) == kNoCard &&
               !isRankAccountedForIn(s, kAce);
    });
}

// Earlier plays in the suit are not ruled out here. The caller that needs an untouched suit tests
// nonePlayed on chosenSuit afterwards, when chosenSuit has already changed.
bool findPartnerQueenTenThirdSuit() {
    return pickFirstSuit([](Suit s) {
        return isSideSuit(s) && seatLengthIn(s) == 2 && own(s, 1) <= kNine &&
               partnerLengthIn(s) == 3 && partners(s, 1) == kQueen && partners(s, 2) == kTen;
    });
}

bool findPartnerQueenJackThirdSuit() {
    return pickFirstSuit([](Suit s) {
        return isSideSuit(s) && nonePlayed(s) && partnerLengthIn(s) == 3 &&
               partners(s, 1) == kQueen && partners(s, 2) == kJack && seatLengthIn(s) == 2 &&
               own(s, 1) <= kTen;
    });
}

bool findEvaluatedKingSuitOppositeThree() {
    return pickFirstSuit([](Suit s) {
        return isSideSuit(s) && nonePlayed(s) && workHandRank(s, 1) == kKing &&
               workHandRank(s, 2) >= kTen && partnerLengthIn(s) == 3 && partners(s, 1) >= kTen &&
               partners(s, 2) <= kNine && !located(kAce) && !located(kQueen);
    });
}

// Comparing with partner's second card puts the singleton below at least two of partner's cards.
// Opposite Q-J-4 a ten passes and a king fails.
bool findSingletonUnderPartnerSuit() {
    return pickFirstSuit([](Suit s) {
        return isSideSuit(s) && seatLengthIn(s) == 1 && own(s, 1) < partners(s, 2) &&
               partners(s, 2) >= kTen && partnerLengthIn(s) >= 3 && fourHighCardsAccounted(s);
    });
}

bool findEvaluatedKingThirdOppositeJackSuit() {
    return pickFirstSuit([](Suit s) {
        return isSideSuit(s) && nonePlayed(s) && workHandLength(s) == 3 &&
               workHandRank(s, 1) == kKing && partnerLengthIn(s) == 2 && partners(s, 1) == kJack;
    });
}

// When neither long suit is trumps, only the first is examined. In the queen case the king can be
// the second-highest card played only if the ace has gone too, so the test fails once both are out
// and still passes when just one of them is.
bool longSideSuitNeedsTrumpControl() {
    std::int32_t first = 0;
    std::int32_t second = 0;
    if (!longSuitsPattern(first, second)) return false;
    const Suit x = first == sharedGlobal().trumpSuit ? second : first;
    // King-high: the ace still to come out, three trumps to keep control.
    if (own(x, 1) == kKing && own(x, 2) != kNoCard && highestPlayed(x) != kAce &&
        seatTrumps() >= 3) {
        return true;
    }
    // Queen third: the king not yet gone, four trumps.
    return own(x, 1) == kQueen && own(x, 3) != kNoCard && playedRank(x, 2) != kKing &&
           seatTrumps() >= 4;
}

// The passing suit has to stay in curSuit because planOtherLongSuitAfterFourPlayed reads it there
// to tell which of its two suits matched.
bool findSuitBothHighPartnerJackSecond() {
    return moveCurSuitToFirst([](Suit s) {
        return own(s, 1) >= kKing && own(s, 3) != kNoCard && partnerLengthIn(s) >= 3 &&
               partners(s, 1) >= kKing && partners(s, 2) == kJack && !located(kQueen);
    });
}

bool planOtherLongSuitAfterFourPlayed() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (!longSuitsPattern(a, b) || a == g.trumpSuit || b == g.trumpSuit) return false;
    if (!findSuitBothHighPartnerJackSecond()) return false;
    Suit other = kNoSuit;
    if (g.curSuit == a) other = b;
    if (g.curSuit == b) other = a;
    // The scan stops at the first suit that passes, whichever it is. If that is neither a nor b
    // there is no other suit to plan.
    if (other == kNoSuit) return false;
    // The master and honour queries below take no suit, so the cursor must move to the other suit
    // first.
    g.curSuit = other;
    if (playedSlotCount(other) != 4 || lengthWithDummyOf(other) != 7 || !holdsMasterCard() ||
        ourSideHonoursAllWin() || ourSideHoldsTopCards(false) || seatLengthIn(other) < 3 ||
        partnerLengthIn(other) > 2 || partnerTrumps() == 0) {
        return false;
    }
    // The plan is written only after every test has passed. The guard still restores curSuit on
    // return, so the answer survives in these fields alone.
    g.chosenSuit = other;
    g.chosenSuitMemo = other;
    g.planSuit = other;
    g.suitChoiceFlags[1] = 1;
    g.planSeat = g.curSeat;
    return true;
}

// With ace and king unlocated, the seat's second card and partner's top card must be the jack and
// the ten in some order, so the side holds Q, J and 10 between the hands.
bool findQueenFourthOppositeDoubletonSuit() {
    return pickFirstSuit([](Suit s) {
        return isSideSuit(s) && nonePlayed(s) && !located(kAce) && !located(kKing) &&
               own(s, 1) == kQueen && own(s, 2) >= kTen && seatLengthIn(s) >= 4 &&
               partnerLengthIn(s) == 2 && partners(s, 1) >= kTen && partners(s, 2) >= kEight;
    });
}

bool findKingSecondOppositeSingletonSuit() {
    return pickFirstSuit([](Suit s) {
        // Either hand may hold the king second, and a true answer does not say which, so a caller
        // that cares must look at the holdings again.
        const bool seatKingSecond = own(s, 2) == kKing && partnerLengthIn(s) == 1;
        const bool partnerKingSecond = partners(s, 2) == kKing && seatLengthIn(s) == 1;
        return isSideSuit(s) && (seatKingSecond || partnerKingSecond) && !located(kQueen) &&
               lengthWithDummyOf(s) <= 5;
    });
}

bool longSideSuitInProgress() {
    AGlobal& g = sharedGlobal();
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (!longSuitsPattern(a, b) || (a != g.trumpSuit && b != g.trumpSuit)) return false;
    // This search runs before the guard, with the caller's curSuit still in place.
    if (findSuitToCashOrEstablish(false)) return false;
    const Suit x = a == g.trumpSuit ? b : a;
    CurSuitGuard keep;
    g.curSuit = x;
    if (ourSideHonoursAllWin() || partners(x, 1) > kTen) return false;
    if (!trumpsAccountedFor() && !trumpsAllOut(1)) return false;
    // The cards the two hands still hold plus those played: what is not seen is with the
    // opponents (the dealt length would count our played cards twice).
    const int played = playedSlotCount(x);
    // For example, seven dealt to the side and one full round played leave five held plus four
    // played, so nine are seen and four are out, which passes. After a second full round three
    // held plus eight played make eleven, which passes too.
    const int seen = sideLengthInSuit(x) + played;
    return (seatLengthIn(x) >= 3 && played == 4 && seen > 8) ||
           (seatLengthIn(x) >= 2 && played == 8 && seen > 10);
}

bool findPartnerKingSuitWithHighSpot() {
    AGlobal& g = sharedGlobal();
    // The old choice is copied first because a successful search overwrites chosenSuit.
    const Suit excluded = g.chosenSuit;
    const bool declarer = isCurrentSeatDeclarer();
    const bool found = pickFirstSuit([excluded, declarer](Suit s) {
        // The count is taken inside the test because it follows the suit under the cursor. Used as
        // an index from the top, it picks out the lowest card.
        const int count = declarer ? heldCountOfCurrentSuit() : dummyHeldCount(true);
        return isSideSuit(s) && s != excluded && playedRank(s, 4) == kNoCard &&
               partners(s, 1) == kKing && partners(s, 2) >= kSeven && !located(kAce) &&
               !located(kQueen) && lengthWithDummyOf(s) >= 7 && own(s, count) >= kSeven;
    });
    if (found) {
        g.playMemoI = g.chosenSuit;
        g.chosenSuitMemo = g.chosenSuit;
    }
    return found;
}

bool findSuitWithAllCardsCounted() {
    AGlobal& g = sharedGlobal();
    const Suit current = g.curSuit;
    const bool leading = g.trickPosition == 1;
    const bool found = pickFirstSuit([current, leading](Suit s) {
        if (!isSideSuit(s) || seatLengthIn(s) < 2) return false;
        // The cards the two hands still hold plus those played: what is not seen is with the
        // opponents (the dealt length would count our played cards twice).
        const int seen = sideLengthInSuit(s) + playedSlotCount(s);
        // On lead, twelve seen leaves one card with the opponents, for instance five held and
        // seven played. In the other positions thirteen seen leaves them none.
        if (leading) return seen == 12 && !holdsMasterCard();
        return s != current && seen == 13;
    });
    if (found) {
        // chosenSuit already holds the new suit here, and the plan fields are left alone when
        // nothing was found.
        g.planSuit = g.chosenSuit;
        g.planSeat = g.curSeat;
        g.planFlag = 1;
        g.chosenSuitMemo = g.chosenSuit;
        g.suitChoiceFlags[1] = 1;
        g.playRuleFlagB = 0;
    }
    return found;
}

// Partner follows once with the singleton and needs a trump for each card the seat has left. With
// four cards in the seat, partner must hold at least three trumps.
bool findSuitForPartnerSingletonRuff() {
    return pickFirstSuit([](Suit s) {
        return isSideSuit(s) && seatLengthIn(s) >= 2 && partnerLengthIn(s) == 1 &&
               partnerTrumps() > 0 && !ourSideHasMasterSequence() &&
               partnerTrumps() >= seatLengthIn(s) - 1;
    });
}

bool lastLedSuitNearlyRunOut() {
    AGlobal& g = sharedGlobal();
    const Suit led = g.lastTrick[1].suit;
    // This is written before the range check, so after a false answer chosenSuit may not be a
    // valid suit.
    g.chosenSuit = led;
    if (!inSuitRange(led)) return false;
    return sideLengthInSuit(led) + playedSlotCount(led) > 11;
}
