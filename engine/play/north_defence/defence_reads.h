// Short readers shared by the defence's pickers and rule sets: the seat on lead (curSeat),
// dummy, the dealt hand (workHand), the cards played and the auction's noted suits. Seats and
// suits outside 1..4 read as void; an empty slot reads 0.
#pragma once

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/seats.h"
#include "engine/core/types.h"
#include "engine/play/support/card_accounting.h"
#include "engine/play/support/holding_reads.h"
#include "engine/play/support/suit_pick_loop.h"

namespace defence {

inline Rank own(Suit suit, int slot) {
    return seatRankIn(suit, slot);
}
inline Rank partners(Suit suit, int slot) {
    return partnerRankIn(suit, slot);
}
inline int ownLength(Suit suit) {
    return seatLengthIn(suit);
}
// A seat's lowest card of a suit, and the seat's own; kNoCard for a void.
inline Rank lowestOf(Seat seat, Suit suit) {
    const int length = holdingLength(seat, suit);
    return length > 0 ? heldRank(seat, suit, length) : kNoCard;
}
inline Rank lowestOf(Suit suit) {
    const int length = ownLength(suit);
    return length > 0 ? own(suit, length) : kNoCard;
}
inline Rank dummy(Suit suit, int slot) {
    return dummyRankIn(suit, slot);
}
inline int dummyLength(Suit suit) {
    return holdingLength(dummySeat(), suit);
}
inline Rank dealt(Suit suit, int slot) {
    return dealtRankIn(suit, slot);
}
inline int dealtLength(Suit suit) {
    return dealtLengthIn(suit);
}
inline int playedCount(Suit suit) {
    int n = 0;
    while (n < 13 && playedRank(suit, n + 1) != kNoCard) ++n;
    return n;
}
// The card of that rank of the suit has been played.
inline bool rankPlayed(Suit suit, Rank rank) {
    for (int slot = 1; slot <= 13; ++slot) {
        if (playedRank(suit, slot) == rank) return rank != kNoCard;
    }
    return false;
}
inline Seat partner() {
    return partnerOf(sharedGlobal().curSeat);
}
inline Suit trumps() {
    const AGlobal& g = sharedGlobal();
    return g.trumpContract ? g.trumpSuit : kNoSuit;
}
inline bool holdsTrumpCard(Seat seat) {
    const Suit t = trumps();
    return inSuitRange(t) && holdingLength(seat, t) > 0;
}
inline bool dummyHoldsTrump() {
    return holdsTrumpCard(dummySeat());
}
// The suit is one of the four suits noted from the auction.
inline bool inAuction(Suit suit) {
    const AGlobal& g = sharedGlobal();
    for (int i = 1; i <= 4; ++i) {
        if (g.auctionSuits[i] == suit) return true;
    }
    return false;
}
// The opening lead was made by the seat on lead, or by its partner.
inline bool seatLedOpening() {
    const AGlobal& g = sharedGlobal();
    return g.leaderLetter == seatLetter(g.curSeat);
}
inline bool partnerLedOpening() {
    return sharedGlobal().leaderLetter == seatLetter(partner());
}
// A letter member that holds a seat once set.
inline bool letterSet(char letter) {
    return letter != kUnset && letter != '\0';
}

// The card of that rank of the suit in play (curSuit) is accounted for.
inline bool accounted(Rank rank) {
    return isRankAccountedFor(rank);
}
// The seat holds a trump in a trump contract.
inline bool seatHoldsTrumps() {
    const AGlobal& g = sharedGlobal();
    return g.trumpContract && ownLength(g.trumpSuit) > 0;
}
// The tricks the contract needs: its level plus six (seven with no level set).
inline int tricksNeeded() {
    const char level = sharedGlobal().callLevel;
    return level >= '1' && level <= '7' ? level - '0' + 6 : 7;
}
// The first side suit passing the test (curSuit on it): chosenSuit := it.
template <typename Test>
bool firstSideSuit(Test fits) {
    return pickFirstSuit([&fits](Suit suit) { return isSideSuit(suit) && fits(suit); });
}

}  // namespace defence
