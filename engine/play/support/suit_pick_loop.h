// The loop shared by the lead-suit pickers: the suits spades, hearts, clubs, diamonds in turn,
// the first that passes answered in chosenSuit. And the readers those pickers use beside
// holding_reads.h: dummy's k-th card, the dealt hand's (workHand) k-th card and length, and
// the side-suit test that the play rules share.
#pragma once

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/types.h"
#include "engine/play/support/holding_reads.h"

// The k-th card of the dealt hand (the acting seat's thirteen cards, played ones included).
inline Rank dealtRankIn(Suit suit, int slot) {
    if (!inSuitRange(suit) || slot < 1 || slot > 13) return kNoCard;
    return sharedGlobal().workHand[suit][slot].rank;
}
inline int dealtLengthIn(Suit suit) {
    int n = 0;
    while (n < 13 && dealtRankIn(suit, n + 1) != kNoCard) ++n;
    return n;
}

// A suit other than the trump suit (every suit in notrump).
inline bool isSideSuit(Suit suit) {
    return suit != sharedGlobal().trumpSuit;
}

// The first suit that passes the test with curSuit set to it (0 none); nothing else is
// written, and curSuit is put back.
template <class Test>
Suit firstSuitWhere(Test test) {
    AGlobal& g = sharedGlobal();
    CurSuitGuard keep;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        g.curSuit = suit;
        if (test(suit)) return suit;
    }
    return kNoSuit;
}

// The same with the suit found answered in chosenSuit: chosenSuit := it, true.
template <class Test>
bool pickFirstSuit(Test test) {
    const Suit found = firstSuitWhere(test);
    if (found == kNoSuit) return false;
    sharedGlobal().chosenSuit = found;
    return true;
}

// The same for pickers that read the hands directly: curSuit is not touched.
template <class Test>
bool pickFirstSuitDirect(Test test) {
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (test(suit)) {
            sharedGlobal().chosenSuit = suit;
            return true;
        }
    }
    return false;
}
