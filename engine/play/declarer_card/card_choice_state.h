// The values the declaring-side card choice reads once on entry, and the card actions its
// rules end with. Shared by the files of its stages.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

struct DeclarerCardChoice {
    explicit DeclarerCardChoice(Flag& flag) : decided(flag) {}

    Flag& decided;          // the caller's decided flag
    bool declarer = false;  // the seat is declarer (else dummy, or a defender)
    bool defender = false;  // the acting seat defends
    Seat partner = 0;
    Suit entrySuit = 0;  // curSuit on entry, put back on the ordinary exits
    Suit trumps = 0;
    std::int32_t tricks = 0;  // completed tricks
    bool trumpsAccounted = false;
    bool trumpMajority = false;
    CallChars ourBid{};        // our side's last bid: level, strain, bidder letter
    bool leaveAtOnce = false;  // a rule left the operation without putting curSuit back
};

namespace declarer_card {

// The seat's lowest card of a suit as the rules read it: the card at the slot of the acting
// hand's count for declarer, of dummy's count otherwise (0 past the seat's holding).
Rank seatLowestRank(const DeclarerCardChoice& c, Suit suit);
// The seat's card at the slot of its trump count read the same way.
Rank seatCardAtTrumpCount(const DeclarerCardChoice& c, Suit suit);
// k or more cards of the suit have been played.
bool playedAtLeast(Suit suit, int k);

// The card actions. Each answers whether it decided.
bool playTopCard(DeclarerCardChoice& c, Suit suit);
bool playLowestCard(DeclarerCardChoice& c, Suit suit);
bool playByCardChooser(DeclarerCardChoice& c, Suit suit);

}  // namespace declarer_card
