#include "engine/play/north_defence/fallback_suit_tests.h"

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/suit_pick_loop.h"

bool findSuitPartnerKingAceUnplayed() {
    AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit)) continue;
        if (partnerRankIn(suit, 1) != kKing) continue;
        const Rank top = seatRankIn(suit, 1);
        if (top == kNoCard || top > kQueen || highestPlayed(suit) == kAce) continue;
        g.chosenSuit = suit;
        return true;
    }
    return false;
}

bool planRuffSuitSeatHonoursBeaten() {
    AGlobal& g = sharedGlobal();
    if (!g.trumpContract || partnerLengthIn(g.trumpSuit) < 2) return false;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit) || partnerLengthIn(suit) != 0) continue;
        const Rank top = seatRankIn(suit, 1);
        if (top < kJack || seatRankIn(suit, 2) != top - 1) continue;
        if (playedRank(suit, 1) <= top || playedRank(suit, 2) == top + 1) continue;
        g.chosenSuit = suit;
        g.planSuit = suit;
        g.planSeat = g.curSeat;
        return true;
    }
    return false;
}

bool planAceKingDoubletonOppositeQueen() {
    AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit) || playedRank(suit, 1) != kNoCard) continue;
        if (seatLengthIn(suit) != 2 || seatRankIn(suit, 2) != kKing) continue;
        if (partnerLengthIn(suit) < 4 || partnerRankIn(suit, 1) != kQueen) continue;
        g.chosenSuit = suit;
        g.planSuit = suit;
        g.planSeat = g.curSeat;
        return true;
    }
    return false;
}

bool pickFinesseSuitOppositeAce() {
    AGlobal& g = sharedGlobal();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (!isSideSuit(suit) || playedRank(suit, 1) != kNoCard) continue;
        if (seatLengthIn(suit) < 4 || seatRankIn(suit, 1) > kJack || seatRankIn(suit, 2) < kEight) {
            continue;
        }
        const Rank second = partnerRankIn(suit, 2);
        if (partnerLengthIn(suit) < 4 || partnerRankIn(suit, 1) != kAce || second < kNine ||
            second > kJack) {
            continue;
        }
        g.chosenSuit = suit;
        return true;
    }
    return false;
}
