/*
 * Tests of how one suit lies between the seat to play and its partner, asked as yes or no
 * conditions. Most of them walk the suits in order, drop a suit at the first reading that does not
 * fit, and stop at the first that passes, so an earlier suit hides a later one. The suit reaches
 * the caller through the shared chosenSuit, which some helpers called here also write. That is why
 * the answer is recorded only after the last test has passed.
 */
#include "engine/core/honours.h"
#include "engine/play/declarer_modules/second_module_tests.h"

#include "engine/core/auction_records.h"
#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_state.h"
#include "engine/core/seats.h"
#include "engine/play/card_choice/suit_finders.h"
#include "engine/play/declarer_modules/module_terms.h"
#include "engine/play/leading/tree_terms.h"
#include "engine/play/opening_lead/side_singleton.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/finesse_notes.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_plans.h"

using namespace declarer_modules;

namespace {

// The jack or better, but not the king.
bool middleHonour(Rank rank) {
    return rank >= kJack && rank != kKing;
}

// One candidate of findPartnerKingQueenLongSuit.
bool partnerKingQueenInLongest(Suit u) {
    const AGlobal& g = sharedGlobal();
    // Both callers pass on whatever suit their finder returned, so a result that is no suit must
    // stop here before any holding is read.
    if (!inSuitRange(u)) return false;
    // The seat is short in the opponents' suit (no such suit after notrump or no bid).
    const Suit theirs = theirLastBidStrainIndex();
    if (inSuitRange(theirs) && seatLengthIn(theirs) > 1) return false;
    return untouched(u) && partnerRankIn(u, 1) == kKing && partnerRankIn(u, 2) == kQueen &&
           seatRankIn(u, 1) <= kJack && u == g.countedLongestSuit;
}

}  // namespace

bool findPartnerKingQueenLongSuit() {
    const Suit played = choosePlaySuit(false);
    if (partnerKingQueenInLongest(played)) return tree_terms::answer(played);
    const Suit singleton = firstSingletonSuitHeld();
    if (partnerKingQueenInLongest(singleton)) return tree_terms::answer(singleton);
    return false;
}

bool findAceDoubletonOppositeQueen() {
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        // Cards count from the top, 1 being the highest: A-9 passes opposite Q-x-x-x, while A-10
        // fails on its second card.
        if (!tree_terms::isSideSuit(u) || seatLengthIn(u) != 2 || seatRankIn(u, 1) != kAce ||
            seatRankIn(u, 2) > kNine) {
            continue;
        }
        if (partnerLengthIn(u) >= 4 && partnerRankIn(u, 1) == kQueen) return tree_terms::answer(u);
    }
    return false;
}

bool findSevenCardSuitWithMiddleCards() {
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (!tree_terms::isSideSuit(u) || !middleHonour(partnerRankIn(u, 1)) ||
            !middleHonour(seatRankIn(u, 2))) {
            continue;
        }
        if (sideLengthInSuit(u) >= 7) return tree_terms::answer(u);
    }
    return false;
}

bool findShortSuitMissingAce() {
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        const int dealt = lengthWithDummyOf(u);
        if (!tree_terms::isSideSuit(u) || dealt < 3 || dealt > 4) continue;
        // With the ace out, two tops of queen or better can only be the king in one hand and the
        // queen in the other, such as K-x opposite Q-x.
        if (seatRankIn(u, 1) < kQueen || partnerRankIn(u, 1) < kQueen ||
            isRankAccountedForIn(u, kAce)) {
            continue;
        }
        // findSuitPartnerCanWin can itself name a suit in chosenSuit, so u is answered after it,
        // not before.
        if (tree_terms::inSuit(u, [] { return findSuitPartnerCanWin(); }))
            return tree_terms::answer(u);
    }
    return false;
}

bool findPartnerAceShortSuitKingOut() {
    const AGlobal& g = sharedGlobal();
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (!tree_terms::isSideSuit(u) || u == g.planSideSuit || lengthWithDummyOf(u) > 5) continue;
        if (partnerRankIn(u, 1) != kAce || partnerLengthIn(u) > 2) continue;
        // One hand with a good second card is enough: A-x opposite Q-J-x goes on, A-x opposite
        // Q-x-x is dropped.
        if (partnerRankIn(u, 2) < kJack && seatRankIn(u, 2) < kJack) continue;
        if (isRankAccountedForIn(u, kKing)) continue;
        if (tree_terms::inSuit(u, [u] { return lacksMasterOutsideSuit(u, false); }))
            return tree_terms::answer(u);
    }
    return false;
}

bool findJackTenOppositeSingletonHonour() {
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (!tree_terms::isSideSuit(u) || !untouched(u) || workHandLength(u) != 3) continue;
        if (workHandRank(u, 1) != kJack || workHandRank(u, 2) != kTen) continue;
        if (partnerLengthIn(u) != 1 || partnerRankIn(u, 1) < kQueen) continue;
        // The suit found here is only a condition; the answer stays u.
        if (findSuitWithMasterForPlay(u) > 0) return tree_terms::answer(u);
    }
    return false;
}

bool findLongSuitWithDealtAceKing() {
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        if (!tree_terms::isSideSuit(u) || lengthWithDummyOf(u) < 7 ||
            !ourSideDealtTopHonours(u, true))
            continue;
        if (tree_terms::inSuit(u, [] { return partnerLacksCardAtCount(); }))
            return tree_terms::answer(u);
    }
    return false;
}

bool findSuitAfterTrumpHonourTrick() {
    const AGlobal& g = sharedGlobal();
    const Suit t = g.trumpSuit;
    const auto& last = g.lastTrick;
    // The king as second-highest trump played means the ace has gone too. Nothing here depends on
    // u, so it is worked out once before the scan.
    const bool trumpHonourTrick = playedRank(t, 2) == kKing && last[2].rank >= kKing &&
                                  last[3].suit == t && last[3].rank >= kKing &&
                                  last[3].seat == g.curSeat;
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        // One honour played and two held, each the queen or better, make up the ace, king and
        // queen, for example the ace gone and K-Q left.
        const bool afterTrumpTrick = playedExactly(u, 4) && playedRank(u, 1) >= kQueen &&
                                     seatRankIn(u, 2) >= kQueen && trumpHonourTrick;
        // The same three honours a round later: two played, the last one still on top of the
        // seat's holding.
        const bool nearlyOut =
            playedExactly(u, 7) && playedRank(u, 2) >= kQueen && seatRankIn(u, 1) >= kQueen;
        if (!afterTrumpTrick && !nearlyOut) continue;
        if (partnerLengthIn(u) == 0 && lengthWithDummyOf(u) <= 4 &&
            ourSideDealtTopHonours(u, false)) {
            return tree_terms::answer(u);
        }
    }
    return false;
}

bool findDealtAceKingSuitOppositeDoubleton() {
    for (Suit u = kSpades; u <= kDiamonds; ++u) {
        // Only the ace ranks above the king, so a king in second place proves A-K. A-K-10-x fits,
        // A-K-J-x does not.
        if (workHandLength(u) != 4 || workHandRank(u, 2) != kKing || workHandRank(u, 3) > kTen) {
            continue;
        }
        if (untouched(u) && partnerLengthIn(u) == 2 && partnerRankIn(u, 1) <= kTen) {
            return tree_terms::answer(u);
        }
    }
    return false;
}

bool findSingletonOppositeAceJack() {
    const AGlobal& g = sharedGlobal();
    // The evaluation is asked first, so with a suit already planned the singleton is not looked
    // for.
    if (handPlayEvaluation(true) != 0 || !pickSideSingleton()) return false;
    const Suit u = g.chosenSuit;
    if (!untouched(u) || partnerLengthIn(u) < 5 || partnerRankIn(u, 1) != kAce) return false;
    // chosenSuit already names the singleton, so nothing is recorded here; it keeps that suit even
    // when the answer is false.
    return partnerRankIn(u, 2) == kJack;
}
