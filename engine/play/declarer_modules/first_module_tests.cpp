/*
 * Answers yes-or-no questions about one suit or pair of hands, so that a rule can chain them with
 * && and then lead from the suit found. The answer travels through the shared global: a successful
 * finder leaves its suit in chosenSuit, which the caller must read before asking another finder,
 * since that one overwrites it. Scans stop at the first suit that fits, except in
 * pickSuitHonourTenPlan. Some finders also record a plan through planSuitFor, which later rules
 * read back. Holdings are read by position from the top, so card 1 is a hand's highest and a test
 * on card 2 or 3 also bounds the cards above it.
 */
#include "engine/core/honours.h"
#include "engine/play/declarer_modules/first_module_tests.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/high_card_counts.h"
#include "engine/play/declarer_modules/module_terms.h"
#include "engine/play/leading/tree_terms.h"
#include "engine/play/north_defence/suit_choice_tests.h"
#include "engine/play/notrump/lookahead.h"
#include "engine/play/support/both_hands_pickers.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/cash_or_establish.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_holdings.h"
#include "engine/play/support/play_memory.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/tentative_plays.h"
#include "engine/play/support/void_suit_pickers.h"

using namespace declarer_modules;

namespace {

// Writes the suit as the side's plan for the seat (or partner) and the chosen suit.
void planSuitFor(Suit suit, Seat seat) {
    // These fields go together: rule 7.8.4 cashes the plan suit only if planSuit equals
    // chosenSuitMemo, planSeat is the seat on play and suitChoiceFlags[1] is set. A planFlag of 1
    // holds back the plan-suit lead in rule 7.7.3.
    AGlobal& g = sharedGlobal();
    g.chosenSuit = suit;
    g.planSuit = suit;
    g.chosenSuitMemo = suit;
    g.planSeat = seat;
    g.planFlag = 1;
    g.suitChoiceFlags[1] = 1;
}

// One hand short and low (a second card of the eight or lower, with a third), the other long
// with its third card the nine or higher.
bool shortLowOppositeLong(Rank shortSecond, Rank shortThird, int longLength, Rank longThird) {
    // The short hand's second card is tested for kNoCard as well as for its upper limit. The long
    // hand needs no such test, as five cards guarantee a third.
    return shortSecond != kNoCard && shortSecond <= kEight && shortThird != kNoCard &&
           longLength >= 5 && longThird >= kNine;
}

// The trump plan of the two drawing families: the seat's trumps draw theirs and a ruff waits.
// The holder's trump is S's card at dummy's trump count, or partner's second trump.
bool trumpsDrawAndRuffPlan(bool partnerDraws) {
    AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    if (!g.trumpContract || !inSuitRange(t) || !inSeatRange(g.curSeat)) return false;
    CurSuitGuard keep;
    g.curSuit = t;
    const bool safe = partnerDraws ? partnerLacksCardAtCount() : nextCardIsSafe();
    if (!safe) return false;
    const int dummyTrumps = dummyTrumpCount();
    // Trumps left with the opponents: with 8 between our hands and 2 played, 13 - 8 - 2 = 3, so
    // dummy needs at least three.
    const int theirTrumps = 13 - sideLengthInSuit(t) - playedSlotCount(t);
    if (dummyTrumps < theirTrumps) return false;
    // Cards rank downwards, so if this trump beats the highest trump of both opponents, the
    // holder's trumps above it do too.
    const Rank drawer = partnerDraws ? partnerRankIn(t, 2) : seatRankIn(t, dummyTrumps);
    const Seat s = g.curSeat;
    if (drawer <= heldRank(lhoOf(s), t, 1) || drawer <= heldRank(rhoOf(s), t, 1)) return false;
    if (!(partnerDraws ? pickSuitDoubletonFacingFour() : pickSuitSeatSecondPartnerVoid())) {
        return false;
    }
    // The plan is for the seat on play in both variants, even when partner's trumps do the
    // drawing. It must follow the picker, which supplies chosenSuit.
    planSuitFor(g.chosenSuit, g.curSeat);
    g.playRuleFlagB = 0;
    // With this flag set, rule 7.8.15 is passed over.
    g.playRuleFlagE = 1;
    return true;
}

}  // namespace

bool lowSuitNeedsPartnerLength(Suit suit) {
    if (!inSuitRange(suit) || !tree_terms::isSideSuit(suit)) return false;
    if (seatLengthIn(suit) == 0 || seatRankIn(suit, 1) > kNine) return false;
    // Makes the suit current for the calls inside that take no suit argument.
    return tree_terms::inSuit(suit, [suit] {
        if (!ourSideHoldsTopCards(false)) return false;
        if (!ourSideWinnersAfterPlay()) return partnerLengthIn(suit) >= 2;
        return partnerLengthIn(suit) >= 3 &&
               !isEquivalentUp(partnerRankIn(suit, 2), partnerRankIn(suit, 3));
    });
}

bool findPartnerTopThreeHonoursSuit() {
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        // A queen as partner's third card can only lie under the ace and king, so one comparison
        // proves all three.
        if (!tree_terms::isSideSuit(u) || partnerRankIn(u, 3) != kQueen || seatLengthIn(u) == 0)
            continue;
        if (!nextCardIsSafeInSuit(u)) continue;
        sharedGlobal().chosenSuit = u;
        return true;
    }
    return false;
}

bool pickSuitHonourTenPlan() {
    AGlobal& g = sharedGlobal();
    Suit found = kNoSuit;
    // Every suit is tried; the last that qualifies is planned.
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (!tree_terms::isSideSuit(u) || isRankAccountedForIn(u, kAce)) continue;
        if (partnerLengthIn(u) < 4 || partnerRankIn(u, 1) < kQueen || partnerRankIn(u, 2) != kTen) {
            continue;
        }
        if (!nextCardIsSafeInSuit(u)) continue;
        // With the ace out, the two top honours are the king and queen, one in each hand: K-10-x-x
        // with partner opposite Q-x, for example.
        if (seatLengthIn(u) == 2 && seatRankIn(u, 1) >= kQueen) found = u;
    }
    if (found == kNoSuit) return false;
    planSuitFor(found, partnerOf(g.curSeat));
    g.playRuleFlagB = 0;
    return true;
}

bool pickSuitJackSecondQueenOut() {
    const AGlobal& g = sharedGlobal();
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (!tree_terms::isSideSuit(u) || seatRankIn(u, 1) < kKing || seatRankIn(u, 2) != kJack ||
            workHandLength(u) < 3) {
            continue;
        }
        if (partnerLengthIn(u) < 2 || partnerRankIn(u, 1) < kKing || playedSlotCount(u) != 0) {
            continue;
        }
        // Untouched, with at least three cards here and two with partner, a total of five leaves
        // only a 3-2 split, such as K-J-4 opposite A-6.
        if (lengthWithDummyOf(u) != 5 || isRankAccountedForIn(u, kQueen)) continue;
        planSuitFor(u, partnerOf(g.curSeat));
        return true;
    }
    return false;
}

bool pickSuitPartnerAceKingQueenOut() {
    AGlobal& g = sharedGlobal();
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (!tree_terms::isSideSuit(u) || u == g.planSideSuit || workHandLength(u) < 3 ||
            playedSlotCount(u) >= 3) {
            continue;
        }
        if (lengthWithDummyOf(u) != 6 || partnerRankIn(u, 1) != kAce) continue;
        // One hand must have a good second card. With the ace in partner's hand and the king and
        // queen out, that means A-J or A-10 with partner, or J-10 with the seat.
        if (partnerRankIn(u, 2) < kTen && seatRankIn(u, 2) < kTen) continue;
        if (isRankAccountedForIn(u, kKing) || isRankAccountedForIn(u, kQueen)) continue;
        if (findSuitWithMasterForPlay(u) == kNoSuit) continue;
        g.chosenSuit = u;
        return true;
    }
    return false;
}

bool pickSuitKingSecondOppositeThree() {
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (!tree_terms::isSideSuit(u) || playedSlotCount(u) >= 2 || seatRankIn(u, 2) != kKing)
            continue;
        const Rank third = seatRankIn(u, 3);
        // The king second puts the ace above it, so this limit rules out only A-K-Q. A-K-J
        // opposite 10-6-2 passes, and neither hand has the queen.
        if (third == kNoCard || third > kJack) continue;
        if (partnerLengthIn(u) != 3 || partnerRankIn(u, 1) > kJack) continue;
        sharedGlobal().chosenSuit = u;
        return true;
    }
    return false;
}

bool partnerVoidInSideSuit() {
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (tree_terms::isSideSuit(u) && partnerLengthIn(u) == 0) return true;
    }
    return false;
}

bool pickSuitAceOppositeQueenSecond() {
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (!tree_terms::isSideSuit(u) || sideLengthInSuit(u) != 5 || playedSlotCount(u) != 0)
            continue;
        // The seat has the ace, so partner's queen second lies under the king. Five cards in all
        // then mean exactly three opposite a bare K-Q.
        if (partnerRankIn(u, 2) != kQueen || seatLengthIn(u) < 3 || seatRankIn(u, 1) != kAce) {
            continue;
        }
        sharedGlobal().chosenSuit = u;
        return true;
    }
    return false;
}

bool honoursSplitBetweenHands() {
    const Suit c = sharedGlobal().chosenSuit;
    if (!inSuitRange(c)) return false;
    return tree_terms::inSuit(c, [c] {
        const Rank s1 = seatRankIn(c, 1);
        const Rank s2 = seatRankIn(c, 2);
        const Rank p1 = partnerRankIn(c, 1);
        const Rank p2 = partnerRankIn(c, 2);
        const bool bothSeconds = s2 != kNoCard && p2 != kNoCard;
        // The high-card count sets the standard: here a ten is enough, below it takes a jack and a
        // seat holding of two at most. Q-10 opposite 9-8 passes here but fails below.
        if (countHighCards(true, false)) {
            return bothSeconds && ((s1 >= kTen && p1 >= kTen) || s2 >= kTen || p2 >= kTen);
        }
        if (seatLengthIn(c) <= 2 && bothSeconds &&
            ((s1 >= kJack && p1 >= kJack) || s2 >= kJack || p2 >= kJack)) {
            return !ourSideDealtTopHonours(c, false);
        }
        return false;
    });
}

bool pickSuitBothHonoursSplit() {
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (!tree_terms::isSideSuit(u) || isRankAccountedForIn(u, kAce) ||
            isRankAccountedForIn(u, kJack))
            continue;
        if (seatRankIn(u, 1) < kQueen || partnerRankIn(u, 1) < kQueen) continue;
        // K-7-4 opposite Q-10-9-5-2 qualifies: 7 is within the eight, a third card exists, and the
        // long hand's third card is the nine. With the jack out, those long cards must be the ten
        // and nine.
        const bool seatShort = shortLowOppositeLong(seatRankIn(u, 2), seatRankIn(u, 3),
                                                    partnerLengthIn(u), partnerRankIn(u, 3));
        const bool partnerShort = shortLowOppositeLong(partnerRankIn(u, 2), partnerRankIn(u, 3),
                                                       seatLengthIn(u), seatRankIn(u, 3));
        if (!seatShort && !partnerShort) continue;
        sharedGlobal().chosenSuit = u;
        return true;
    }
    return false;
}

bool findSuitForLookaheadCash() {
    AGlobal& g = sharedGlobal();
    const Suit entry = g.chosenSuit;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (!tree_terms::isSideSuit(u) || u == entry || partnerLengthIn(u) != 0) continue;
        const bool cashes = tree_terms::inSuit(u, [u] {
            // Eleven cards counted leave 13 - 11 = 2 with the opponents. The lookahead comes last,
            // so it runs only for suits that pass the other tests.
            return rhoSuitMark() && sideAndPlayed(u) == 11 && lookaheadAfterCashing(false);
        });
        if (!cashes) continue;
        g.chosenSuit = u;
        return true;
    }
    g.chosenSuit = entry;
    return false;
}

bool pickSuitEightPlayedToCash() {
    AGlobal& g = sharedGlobal();
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        // Eight played leave five; with two or more at partner's and one or more here, the
        // opponents have two at most.
        if (!tree_terms::isSideSuit(u) || playedSlotCount(u) != 8 || partnerLengthIn(u) < 2 ||
            seatLengthIn(u) == 0 || opponentShowedOutOf(u)) {
            continue;
        }
        if (!findSuitToCashOrEstablish(false)) continue;
        // The finder serves only as a condition: u replaces whatever suit it left in chosenSuit.
        g.chosenSuit = u;
        return true;
    }
    return false;
}

bool findSuitForPartnerRuffAfterCash() {
    AGlobal& g = sharedGlobal();
    const Suit entry = g.chosenSuit;
    // The search starts with trumps as the chosen suit instead of the caller's, hence the saved
    // entry value.
    g.chosenSuit = g.trumpSuit;
    if (findSuitToCashOrEstablish(true)) {
        const Suit v = g.chosenSuit;
        // The void picker must stay last: on success chosenSuit is the suit for partner to ruff,
        // no longer the suit v to be cashed.
        const bool ruff = tree_terms::inSuit(v, [] {
            return ourSideWinnersAfterPlay() && firstSideSuitBothHoldNoMaster(false) &&
                   pickSuitPartnerIsVoidIn();
        });
        if (ruff) return true;
    }
    g.chosenSuit = entry;
    return false;
}

bool partnerSingletonInSeatSuit() {
    AGlobal& g = sharedGlobal();
    if (!partnerHoldsTrump() || opponentsWouldSetWith(1, false)) return false;
    // The seat holds trumps and exactly one side suit.
    const Suit own = onlySideSuitOf(false);
    if (own == kNoSuit || !partnerHasSingletonSideSuit()) return false;
    // partnerHasSingletonSideSuit has put partner's singleton suit in chosenSuit, and it stays
    // there even if the test below fails.
    const Suit u = g.chosenSuit;
    return seatLengthIn(u) >= 2 && tree_terms::isSideSuit(u) && u == own;
}

bool seatTrumpsDrawAndRuffPlan() {
    return trumpsDrawAndRuffPlan(false);
}

bool partnerTrumpsDrawAndRuffPlan() {
    return trumpsDrawAndRuffPlan(true);
}

bool longSuitToEstablishOppositeVoid() {
    AGlobal& g = sharedGlobal();
    // Only the one suit proposed here is examined; if it fails, no other is tried and chosenSuit
    // is not assigned here.
    const Suit u = handPlayEvaluation(true);
    if (!inSuitRange(u)) return false;
    const bool establishes = tree_terms::inSuit(u, [u] {
        return seatLengthIn(u) >= 4 && seatRankIn(u, 3) >= kEight && partnerLengthIn(u) == 0 &&
               canEstablishSuit();
    });
    if (!establishes) return false;
    g.chosenSuit = u;
    return true;
}
