/*
 * Walks the four suits to find one that fits a holding pattern in the seat's and its partner's
 * cards, or ranks the suits marked in bestSuitMarks. Suits are tried in their numeric order unless
 * a list gives another, and the searches stop at the first match. Results go back through
 * chosenSuit or the return value. Readers without a suit argument depend on the shared curSuit, so
 * loops here that move it hold a CurSuitGuard, which puts the caller's suit back on every exit.
 */
#include "engine/core/honours.h"
#include "engine/play/north_defence/suit_choice_tests.h"

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/combined_lengths.h"
#include "engine/play/support/contract_arithmetic.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/partnership_tests.h"
#include "engine/play/support/play_cursor.h"
#include "engine/play/support/play_queries.h"
#include "engine/play/support/suit_pick_loop.h"
#include "engine/play/support/suit_plans.h"
#include "engine/play/support/trump_holding_tests.h"

bool firstSideSuitBothHoldNoMaster(bool store) {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit)) continue;
        g.curSuit = suit;
        // These readers take no suit, so curSuit has to be set before this test.
        if (seatLength() == 0 || partnerLength() == 0 || ourSideHasMasterSequence()) continue;
        if (store) g.chosenSuit = suit;
        return true;
    }
    return false;
}

std::int32_t firstSuitBothHold(bool skipTrumps) {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (skipTrumps && isTrumpSuit(suit)) continue;
        g.curSuit = suit;
        if (ourSideHasMasterSequence() || seatLength() == 0 || partnerLength() == 0) continue;
        return suit;
    }
    return kNoSuit;
}

// Trumps are not skipped, and a suit empty on both counts passes too, since 0 + 0 is not above 5.
bool firstShortCombinedSuit(bool store) {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        if (dealtLengthIn(suit) + partnerSuitCount(false) > 5) continue;
        if (store) g.chosenSuit = suit;
        return true;
    }
    return false;
}

bool anySuitPlanFlagSet() {
    const AGlobal& g = sharedGlobal();
    for (int cell = 1; cell <= 4; ++cell) {
        if (g.bestSuitMarks[cell]) return true;
    }
    return false;
}

std::int32_t bestMarkedSuit() {
    AGlobal& g = sharedGlobal();
    PerSuit<std::int32_t> score{};
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        // The marks are indexed through suitIndexSHDC, not by the suit's own number. Suits failing
        // this test keep a score of 0, which the choice below reads as no candidate.
        if (g.bestSuitMarks[suitIndexSHDC(suit)] && seatLengthIn(suit) > 0) {
            score[suit] = g.actingHeldCounts[suit] + g.dummyHeldCounts[suit];
        }
    }
    // Ties go to spades, then hearts, then diamonds; clubs must be strictly longest.
    Suit best = kNoSuit;
    for (Suit suit : {kSpades, kHearts, kDiamonds, kClubs}) {
        // The strict comparison lets the earlier suit keep a tie: diamonds 8 and clubs 8 gives
        // diamonds, while clubs 9 would win.
        if (score[suit] > 0 && (best == kNoSuit || score[suit] > score[best])) best = suit;
    }
    if (best == kNoSuit) return kNoSuit;
    // Total length alone is not enough: 7 opposite 3 qualifies, but 5 opposite 5 does not.
    if (score[best] >= 10 && (g.actingHeldCounts[best] >= 7 || g.dummyHeldCounts[best] >= 7)) {
        CurSuitGuard keep;
        // recordSolidMarkedSuit works on curSuit, so the winner is put there for the call. The
        // guard ends with this block, and a playMemoE written by the call stays.
        g.curSuit = best;
        recordSolidMarkedSuit();
    }
    return best;
}

void recordSolidMarkedSuit() {
    AGlobal& g = sharedGlobal();
    if (sidePlannedCurrentSuit()) g.playMemoE = g.curSuit;
}

// At most one card of the chosen suit is outside our two hands and the played cards. The
// cursor moves to the chosen suit only while it counts: the caller's suit is put back.
bool chosenSuitNearlyAllCounted() {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    g.curSuit = g.chosenSuit;
    // A suit has 13 cards, so 7 held and 5 played pass with 12, while 7 held and 4 played fail.
    return sideLengthInCurrentSuit() + playedCountInSuit(false) >= 12;
}

bool onlySideSuitWithTrumps() {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    if (!g.trumpContract || !inSuitRange(trumps)) return false;
    // Gives the seat's single side suit, or kNoSuit when it has no trumps, no side suit or more
    // than one.
    auto onlySideSuit = [trumps](Seat seat) {
        if (holdingLength(seat, trumps) == 0) return Suit{kNoSuit};
        Suit only = kNoSuit;
        int count = 0;
        for (Suit u = kSpades; u <= kDiamonds; ++u) {
            if (u == trumps || holdingLength(seat, u) == 0) continue;
            only = u;
            ++count;
        }
        return count == 1 ? only : Suit{kNoSuit};
    };
    // Partner is tried only when the seat to play gives no suit, so the seat's own side suit wins
    // if both qualify.
    for (Seat seat : {g.curSeat, partnerOf(g.curSeat)}) {
        if (!inSeatRange(seat)) continue;
        const Suit only = onlySideSuit(seat);
        if (only != kNoSuit) {
            g.chosenSuit = only;
            return true;
        }
    }
    return false;
}

bool pickSuitHighOppositeLow() {
    return pickFirstSuit([](Suit suit) {
        if (!isSideSuit(suit) || lengthWithDummy() < 6 || seatLength() < 2 || partnerLength() < 2 ||
            playedRank(suit, 2) != kNoCard) {
            return false;
        }
        // Either card can make a hand high: Q-x passes on its top card and J-10 on its second. K-x
        // opposite 10-x then fits the pattern.
        const bool partnerHigh = partnerRank(1) >= kQueen || partnerRank(2) >= kTen;
        const bool seatHigh = seatRank(1) >= kQueen || seatRank(2) >= kTen;
        const bool highOppositeLow =
            (partnerHigh && seatRank(1) <= kTen) || (seatHigh && partnerRank(1) <= kTen);
        return highOppositeLow && !ourSideHasMasterSequence();
    });
}

bool pickSideSuitJackWithPartner() {
    return pickFirstSuit([](Suit suit) {
        // A jack as partner's third-highest card means two of the ace, king and queen lie above
        // it.
        return isSideSuit(suit) && seatLength() > 0 && playedRank(suit, 1) == kNoCard &&
               !isRankAccountedFor(kAce) && partnerRank(3) == kJack;
    });
}

bool pickSuitTopThreeOnly() {
    AGlobal& g = sharedGlobal();
    const bool found = pickFirstSuit([](Suit suit) {
        // Three cards with the queen lowest can only be A-K-Q.
        return isSideSuit(suit) && lengthWithDummy() <= 5 && playedRank(suit, 1) == kNoCard &&
               seatLength() == 3 && seatRank(3) == kQueen;
    });
    // The memo changes only on success, so a failed search leaves the earlier one standing.
    if (found) g.chosenSuitMemo = g.chosenSuit;
    return found;
}

bool pickSuitJackLongOppositeAceKing() {
    return pickFirstSuitDirect([](Suit suit) {
        if (!isSideSuit(suit)) return false;
        // The king as the lower of two cards implies the ace above it. With the other hand headed
        // by the jack, neither hand holds the queen.
        const bool partnerLong = partnerLengthIn(suit) >= 5 && partnerRankIn(suit, 1) == kJack &&
                                 seatLengthIn(suit) == 2 && seatRankIn(suit, 2) == kKing;
        const bool seatLong = seatLengthIn(suit) >= 5 && seatRankIn(suit, 1) == kJack &&
                              partnerLengthIn(suit) == 2 && partnerRankIn(suit, 2) == kKing;
        return partnerLong || seatLong;
    });
}

bool findOtherSuitWithThreeHonours() {
    const AGlobal& g = sharedGlobal();
    return pickFirstSuitDirect([&](Suit suit) {
        // curSuit is read afresh for each suit, so the search depends on it staying at the
        // caller's suit. If it followed the loop, this comparison would reject every suit.
        return suit != g.curSuit && isSideSuit(suit) && ourSideDealtTopHonours(suit, false);
    });
}

bool firstSuitNotAgainstMemo(std::int32_t rank) {
    const AGlobal& g = sharedGlobal();
    const Suit memo = g.leadPlanSuit;
    if (memo <= 0) return false;
    return pickFirstSuit([&](Suit suit) {
        return suit != memo && sidePlannedCurrentSuit() && !isRankAccountedFor(rank);
    });
}

bool findSideSuitWhenDefenceNearSet() {
    // Passing false means the suit found is not stored, so the caller learns only that one exists.
    return opponentsWouldSetWith(2, false) && trumpControlTest() &&
           firstSideSuitBothHoldNoMaster(false);
}

bool preferEqualLengthMarkedSuit(std::int32_t suit) {
    AGlobal& g = sharedGlobal();
    // Also keeps the table index below in range, as row 0 is an empty filler.
    if (!inSuitRange(suit)) return false;
    // The candidates by the given suit: the majors first, then the other suits.
    static constexpr Suit kCandidates[5][3] = {
        {},
        {kHearts, kDiamonds, kClubs},
        {kSpades, kDiamonds, kClubs},
        {kSpades, kDiamonds, kHearts},
        {kSpades, kClubs, kHearts},
    };
    const std::int32_t length = lengthWithDummyOf(suit);
    const std::int32_t strength = countPartnershipNinesOrBetter(suit);
    for (Suit other : kCandidates[suit]) {
        // The first stronger suit in the row wins, not the strongest. If the given suit counts 3
        // and two equally long marked candidates count 4 and then 5, the one with 4 is chosen.
        if (g.bestSuitMarks[suitIndexSHDC(other)] && seatLengthIn(other) > 0 &&
            lengthWithDummyOf(other) == length && countPartnershipNinesOrBetter(other) > strength) {
            g.chosenSuit = other;
            return true;
        }
    }
    return false;
}
