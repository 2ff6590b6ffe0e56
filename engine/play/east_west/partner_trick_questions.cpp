#include "engine/play/east_west/partner_trick_questions.h"

#include <initializer_list>

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/play_queries.h"
#include "engine/core/play_state.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/master_cards.h"
#include "engine/play/support/play_memory.h"

namespace {

bool allPlayed(std::initializer_list<Rank> ranks) {
    for (Rank r : ranks) {
        if (!highCardPlayedInSuit(r)) return false;
    }
    return true;
}

}  // namespace

bool partnerTopIsWinner() {
    const AGlobal& g = sharedGlobal();
    if (!inSuitRange(g.curSuit)) return false;
    const bool safe = !g.trumpContract || trumpsAccountedFor();
    const bool safeOrNoSignal = safe || !partnerSignalInSuit();
    const Rank p = partnerRank(1);
    // The ace, or a lower card with every card above it gone.
    if (p == kAce) return safeOrNoSignal;
    if (p == kKing && allPlayed({kAce})) return safeOrNoSignal;
    if (p == kQueen && (seatRank(2) == kKing || allPlayed({kAce, kKing}))) return safeOrNoSignal;
    if (p == kJack && allPlayed({kAce, kKing, kQueen})) return safeOrNoSignal;
    if (p == kTen && allPlayed({kAce, kKing, kQueen, kJack})) return safeOrNoSignal;
    if (p == kNine && allPlayed({kAce, kKing, kQueen, kJack, kTen})) return safe;
    // Trumps gone: a suit that only partner still holds.
    if (!trumpsAccountedFor()) return false;
    return heldCountOfCurrentSuit() + dummyHeldCount(true) + playedCountInSuit(false) == 13 &&
           p != kNoCard && seatRank(1) == kNoCard;
}

bool holdsOneSideSuitWithTrumps(bool usePartner) {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    if (!inSuitRange(trumps) || seatRankIn(trumps, 1) == kNoCard) return false;
    int held = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == trumps) continue;
        const Rank top = usePartner ? partnerRankIn(suit, 1) : seatRankIn(suit, 1);
        if (top == kNoCard) continue;
        ++held;
        g.chosenSuit = suit;
    }
    return held == 1;
}

int partnershipAceCount() {
    int aces = 0;
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (workHandRank(suit, 1) == kAce) ++aces;
        if (partnerRankIn(suit, 1) == kAce) ++aces;
    }
    return aces;
}

bool threeHigherCardsOutstanding() {
    const AGlobal& g = sharedGlobal();
    const Suit led = g.currentTrick[1].suit;
    if (!inSuitRange(led) || g.currentTrick[1].rank == kNoCard) return false;
    int out = 0;
    for (Rank rank = g.currentTrick[1].rank + 1; rank <= kAce; ++rank) {
        bool placed = false;
        for (int slot = 1; slot <= 13 && !placed; ++slot) {
            placed = seatRankIn(led, slot) == rank || partnerRankIn(led, slot) == rank ||
                     playedRank(led, slot) == rank;
        }
        if (!placed) ++out;
    }
    return out == 3;
}

bool findCheapWinnerBelowTop() {
    AGlobal& g = sharedGlobal();
    const Rank toBeat = g.trickWinningCard.rank;
    for (int slot = seatLength(); slot >= 2; --slot) {
        if (seatRank(slot) > toBeat) {
            g.chosenCardIndex = slot;
            return true;
        }
    }
    return false;
}

bool planSuitWithShortHonour() {
    AGlobal& g = sharedGlobal();
    const Seat dummy = dummySeat();
    for (Suit suit = kSpades; suit <= kDiamonds; ++suit) {
        if (g.trumpContract && suit == g.trumpSuit) continue;
        const int held = seatLengthIn(suit);
        if (held < 2 || held > 3 || seatRankIn(suit, 1) < kKing) continue;
        if (holdingLength(dummy, suit) > 2 || heldRank(dummy, suit, 1) > kJack) continue;
        g.defencePlanSuit = suit;
        g.defencePlanSeat = g.curSeat;
        g.defencePlanFlag = 1;
        return true;
    }
    return false;
}

bool partnerHoldsCardInSuitWithMaster() {
    AGlobal& g = sharedGlobal();
    const Suit keep = g.curSuit;
    bool found = false;
    for (Suit suit = kSpades; suit <= kDiamonds && !found; ++suit) {
        g.curSuit = suit;
        found = holdsMasterCard() && partnerRank(1) != kNoCard;
    }
    g.curSuit = keep;
    return found;
}

bool selectCheapestTrumpWinner() {
    AGlobal& g = sharedGlobal();
    const Suit trumps = g.trumpSuit;
    if (!g.trumpContract || !inSuitRange(trumps)) return false;
    for (int slot = seatLengthIn(trumps); slot >= 1; --slot) {
        const Rank rank = seatRankIn(trumps, slot);
        const bool beats = g.trickWinningCard.suit == trumps ? rank > g.trickWinningCard.rank : true;
        if (beats) {
            g.curCardIndex = slot;
            return true;
        }
    }
    return false;
}
