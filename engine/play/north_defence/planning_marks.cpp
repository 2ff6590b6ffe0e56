/*
 * Reads the defence's plan marks for the suit under the cursor and finds a discard when dummy is
 * down to one suit. The discard test lends the cursor (curSeat, curSuit) to dummy to ask about its
 * master, then restores it. Its answer is left in chosenSuit and curCardIndex.
 */
#include "engine/play/north_defence/planning_marks.h"

#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"

std::int32_t suitMarkedWithoutAce() {
    const AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    if (!inSuitRange(suit)) return 0;
    return g.defencePlanMarks[2][suit] ? suit : 0;
}

std::int32_t seatTopAboveMarked() {
    const AGlobal& g = sharedGlobal();
    const Suit suit = g.curSuit;
    if (!inSuitRange(suit)) return 0;
    return g.defencePlanMarks[1][suit] ? 1 : 0;
}

std::int32_t dummyOnlySuit() {
    const AGlobal& g = sharedGlobal();
    Suit only = kNoSuit;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        // An empty dummy and one with two suits both give kNoSuit.
        if (g.dummyHeldCounts[suit] == 0) continue;
        if (only != kNoSuit) return kNoSuit;
        only = suit;
    }
    return only;
}

bool pickOtherHeldSuitLow() {
    AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        // The caller sets curSuit to the suit to be spared.
        if (suit == g.curSuit || seatLengthIn(suit) == 0) continue;
        g.chosenSuit = suit;
        g.curSuit = suit;
        // The last slot is the lowest card: three cards give slot 3.
        g.curCardIndex = seatLengthIn(suit);
        return true;
    }
    return false;
}

bool discardBesideDummyMasterSuit() {
    AGlobal& g = sharedGlobal();
    const Seat seat = g.curSeat;
    const Suit suit = g.curSuit;
    g.savedLeadSeat = seat;
    const Suit only = dummyOnlySuit();
    if (!inSeatRange(seat) || only == kNoSuit) return false;
    const Seat dummy = dummySeat();
    g.curSuit = only;
    g.curSeat = dummy;
    const Rank dummySecond = heldRank(dummy, only, 2);
    bool answer = false;
    // Dummy's A-8 against the seat's Q-10 passes, as 8 is below 10.
    if (holdsMasterCard() && dummySecond != kNoCard && dummySecond < heldRank(seat, only, 2)) {
        g.curSeat = seat;
        answer = pickOtherHeldSuitLow();
    }
    g.curSeat = seat;
    g.curSuit = suit;
    return answer;
}
