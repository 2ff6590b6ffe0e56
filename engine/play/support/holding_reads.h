// Short readers of the two hands of a partnership in one suit, as the play questions word
// them: the seat under the cursor (curSeat), its partner, and the cards played of the suit.
// Slot 1 is the top card; an empty slot reads 0, below the two. Seats and suits outside 1..4
// read as void.
#pragma once

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/types.h"

// curSeat's card at a slot of a suit, and its partner's.
inline Rank seatRankIn(Suit suit, int slot) {
    return heldRank(sharedGlobal().curSeat, suit, slot);
}
inline Rank partnerRankIn(Suit suit, int slot) {
    return heldRank(partnerOf(sharedGlobal().curSeat), suit, slot);
}
// The same in curSuit.
inline Rank seatRank(int slot) {
    return seatRankIn(sharedGlobal().curSuit, slot);
}
inline Rank partnerRank(int slot) {
    return partnerRankIn(sharedGlobal().curSuit, slot);
}
// The n-th highest card played of curSuit.
inline Rank playedAt(int slot) {
    return playedRank(sharedGlobal().curSuit, slot);
}

// curSeat holds the card of that rank in the suit.
inline bool seatHoldsRankIn(Suit suit, Rank rank) {
    if (rank == kNoCard) return false;
    for (int slot = 1; slot <= 13; ++slot) {
        if (seatRankIn(suit, slot) == rank) return true;
    }
    return false;
}

// The number of cards a seat holds in a suit (its occupied slots).
inline int holdingLength(Seat seat, Suit suit) {
    int n = 0;
    while (n < 13 && heldRank(seat, suit, n + 1) != kNoCard) ++n;
    return n;
}
inline int seatLengthIn(Suit suit) {
    return holdingLength(sharedGlobal().curSeat, suit);
}
inline int partnerLengthIn(Suit suit) {
    return holdingLength(partnerOf(sharedGlobal().curSeat), suit);
}
inline int seatLength() {
    return seatLengthIn(sharedGlobal().curSuit);
}
inline int partnerLength() {
    return partnerLengthIn(sharedGlobal().curSuit);
}
// seatSuitLength: the cards of a suit that curSeat itself holds now (seatLengthIn under the
// name the play rules use); curSuit is not touched. The rule sets word this count apart, some
// as both hands of the partnership together; the dummy-play rules, which state it, count
// dummy's own cards, and that meaning holds here. A rule that counts the two hands of the
// partnership together asks sideLengthInSuit instead.
inline int seatSuitLength(Suit suit) {
    return seatLengthIn(suit);
}

// The number of cards of a suit in the hand as dealt under evaluation (workHand).
inline int workHandLength(Suit suit) {
    if (!inSuitRange(suit)) return 0;
    const AGlobal& g = sharedGlobal();
    int n = 0;
    while (n < 13 && g.workHand[suit][n + 1].rank != kNoCard) ++n;
    return n;
}
inline Rank workHandRank(Suit suit, int slot) {
    if (!inSuitRange(suit) || slot < 1 || slot > 13) return kNoCard;
    return sharedGlobal().workHand[suit][slot].rank;
}

// The suit is the trump suit of a trump contract.
inline bool isTrumpSuit(Suit suit) {
    const AGlobal& g = sharedGlobal();
    return g.trumpContract && g.trumpSuit >= 1 && suit == g.trumpSuit;
}

// Dummy's k-th card of a suit.
inline Rank dummyRankIn(Suit suit, int slot) {
    return heldRank(dummySeat(), suit, slot);
}

// Puts curSuit back when the scope ends.
class CurSuitGuard {
public:
    CurSuitGuard() : saved_(sharedGlobal().curSuit) {}
    ~CurSuitGuard() { sharedGlobal().curSuit = saved_; }
    CurSuitGuard(const CurSuitGuard&) = delete;
    CurSuitGuard& operator=(const CurSuitGuard&) = delete;
    Suit saved() const { return saved_; }

private:
    Suit saved_;
};
