// The terms every rule of the declaring side's second hand reads, fixed once at the rule
// set's entry, and the small readers and card actions its rule groups share.
#pragma once

#include "engine/core/global.h"
#include "engine/core/types.h"
#include "engine/play/east_west/card_setters.h"
#include "engine/play/east_west/play_context.h"
#include "engine/play/following/hand_over.h"
#include "engine/play/support/holding_reads.h"

// The terms of one decision, read at entry (before partner becomes the acting seat).
struct SecondHand {
    int tricks = 0;
    Seat partner = kNoSeat;
    bool trumpsPlaced = false;
    Suit trumps = kNoSuit;
    Suit suit = kNoSuit;  // the suit led
    Suit bidSuit = 0;     // our suit bid with an honour
    char bidderLetter = '0';
    CallChars lastBid{};  // our last bid: level, strain, letter
};

namespace second_hand_terms {

constexpr Rank kFive = 4;
constexpr Rank kSix = 5;

inline bool trumpContract() {
    return sharedGlobal().trumpContract != 0;
}

// The seat's and partner's cards of the suit led by slot, the card led, the contract's level and
// whether the driver marked a card in advance.
inline Rank s(int slot) {
    return seatRank(slot);
}
inline Rank p(int slot) {
    return partnerRank(slot);
}
inline Rank led() {
    return sharedGlobal().currentTrick[1].rank;
}
inline char level() {
    return sharedGlobal().callLevel;
}
inline bool flag() {
    return sharedGlobal().ewCardChosenFlag != 0;
}

// The seat's top card of the suit led, and the card to beat.
inline Rank seatTop() {
    return seatRank(1);
}
inline Rank toBeat() {
    return sharedGlobal().trickWinningCard.rank;
}

// Two ranks next to each other (neither of them a missing card).
inline bool adjacent(Rank a, Rank b) {
    return a != kNoCard && b != kNoCard && (a == b + 1 || b == a + 1);
}

// The seat's top card, recorded; the rule set ends.
inline bool top(PlayContext& ctx) {
    playTopCard(ctx.decided);
    return true;
}

// The card the driver chose in advance; the rule set ends even when the seat no longer holds
// it (the decided flag then stays clear).
inline bool playFlagged(PlayContext& ctx) {
    playChosenIfFlagged(ctx.decided);
    return true;
}

// The general choice in the suit led decides; the rule set ends.
inline bool handOver(PlayContext& ctx, const SecondHand& h) {
    sharedGlobal().curSuit = h.suit;
    return handOverInSuitLed(ctx);
}

}  // namespace second_hand_terms
