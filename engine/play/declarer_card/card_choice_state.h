// The values the declaring-side card choice reads once on entry, and the card actions its
// rules end with. Shared by the files of its stages.
#pragma once

#include <cstdint>

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/types.h"
#include "engine/play/support/card_actions.h"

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
// Partner's k-th card of a suit (0 past its holding).
inline Rank partnerCard(const DeclarerCardChoice& c, Suit suit, int k) {
    return heldRank(c.partner, suit, k);
}
// A suit other than trumps.
inline bool isSide(const DeclarerCardChoice& c, Suit suit) {
    return inSuitRange(suit) && suit != c.trumps;
}
// The contract is in notrump; every trump is placed, or notrump.
inline bool notrump() {
    return !sharedGlobal().trumpContract;
}
inline bool drawnOrNotrump(const DeclarerCardChoice& c) {
    return c.trumpsAccounted || notrump();
}

// The card actions the declaring side's rules end with, on the caller's decided flag. Each
// answers whether it decided.
// chosenSuit := suit and its top card, whatever the seat holds there.
inline void commitTop(Suit suit, Flag& decided) {
    card_action::commitSuit(suit, decided);
}
// The seat's top card of the suit (chosenSuit := suit); not decided when it holds none there.
using card_action::playTop;
// The seat's lowest card of chosenSuit (curSuit := chosenSuit); not decided when void there.
using card_action::lowestOfChosen;
// The same with chosenSuit := suit first.
inline bool playLowest(Suit suit, Flag& decided) {
    return card_action::lowestOfChosen(suit, decided);
}
// The card chooseLowestOrTopInSuit picks in curSuit; not decided when the seat is void there.
inline bool chooserInCurrent(Flag& decided) {
    return card_action::playInCurrent(decided);
}
// The same with curSuit := suit first; not decided (and nothing picked) for no suit.
inline bool playByChooser(Suit suit, Flag& decided) {
    return card_action::playInSuit(suit, decided);
}
// The seat's lowest card of curSuit through chooseSuitForSeat; not decided when it finds none.
bool lowestForSeat(Flag& decided);
// The top card of curSuit from the trick's leader on (resumeFromLeader keeping the suit).
inline bool topOfCurrent(Flag& decided) {
    return card_action::resumeTop(decided);
}
// The suit noted as the side's chosen suit: chosenSuitMemo := suit, suitChoiceFlags[1] := 1.
using card_action::noteChosenSuit;

// The contract is a slam.
bool slamLevel();
// The seat holds a trump; partner holds a trump (false in notrump).
bool seatHoldsTrump();
bool partnerHoldsTrump();

// The same actions on the choice's decided flag.
bool playTopCard(DeclarerCardChoice& c, Suit suit);
bool playLowestCard(DeclarerCardChoice& c, Suit suit);
bool playByCardChooser(DeclarerCardChoice& c, Suit suit);

// Hands the choice to the suit decider with playRuleFlagB set; it may or may not decide.
void handOverToSuitDecider(DeclarerCardChoice& c);
// The same for a re-plan, at most three times in one decision of North's tree (counted in
// northTreeValue, which the tree clears when it starts).
void replanWithSuitDecider(DeclarerCardChoice& c);

}  // namespace declarer_card
