// The working values that the defence's lead rules compute once when a defender comes on lead
// in a suit contract, and the lead actions they share. The seat on lead is curSeat (and the
// acting seat); its partner is the seat opposite.
#pragma once

#include <cstdint>

#include "engine/core/types.h"
#include "engine/play/support/card_actions.h"

struct DefenceTerms {
    std::int32_t completed = 0;        // completed tricks; 1 means the lead to trick two
    Suit lastWon = kNoSuit;            // the suit of the card that won the last trick
    bool trumpsAccounted = false;      // every trump is played or held by our side
    Suit partnerRuffSuit = kNoSuit;    // the first suit partner has ruffed
    Suit bothOpponentsVoid = kNoSuit;  // the first suit both opponents have shown out of
    Suit partnerSuit = kNoSuit;        // partner's recorded suit
    Suit ruffReturnSuit = kNoSuit;     // a suit left for partner to ruff
    Seat dummy = kNoSeat;
    Suit singletonLeadSuit = kNoSuit;  // the seat's opening-lead suit when one card is left
    Suit longestHeldSuit = kNoSuit;    // the seat's strictly longest suit now
    Suit targetSuit = kNoSuit;         // a suit later rules avoid; handed to the follow-on sets
    std::int32_t ourHighestSuit = 0;   // our side's highest bid suit; 0 or less for none
    Seat partner = kNoSeat;
    CallChars theirLast{};  // the opponents' last bid: level, strain, bidder
    CallChars ourLast{};    // our side's last bid
    Suit ourLastStrainIfNotMine = kNoSuit;
    bool reversed = false;  // our side plays reversed signals
};

namespace defence {

// curSuit := suit and the seat's lowest card of it (the top card for an ace over dummy's
// singleton); decided when a card is found.
inline bool leadLow(Suit suit, Flag& decided) {
    return card_action::playInSuit(suit, decided);
}
// The seat's top card of the suit; decided when it holds one.
bool leadTop(Suit suit, Flag& decided);
// The shared card actions: commitSuit, playInCurrent, leadLowestOfChosen (lowestOfChosen) and
// resumeTop.
using card_action::commitSuit;
using card_action::playInCurrent;
using card_action::resumeTop;
inline bool leadLowestOfChosen(Flag& decided) {
    return card_action::lowestOfChosen(decided);
}
inline bool leadLowestOfChosen(Suit suit, Flag& decided) {
    return card_action::lowestOfChosen(suit, decided);
}
// A suit in range other than trumps.
bool isSide(Suit suit);
// The contract's level is one to top ('1'..'7'); false before a contract.
bool levelAtMost(char top);
// A bid's level character is least to seven.
bool levelAtLeast(char level, char least);
// The defence plan: the seat is to lead the suit (the plan's flag as it stands).
void planSuit(Suit suit);
// The defence plan with its flag: 1 when the seat is to lead the suit firmly.
void setPlan(Suit suit, Flag flag);
// The defence plan: the seat is to lead the suit, firmly.
void recordPlan(Suit suit);
// The card in slot of the suit's played cards came from the seat or its partner.
bool playedByOurSide(Suit suit, int slot);
// Partner's kept card of a suit (slot 1 or 2; rank 0 for none).
Rank partnerKept(Suit suit, int slot);
// Partner played high-low in the suit: its second kept card is below the first, an empty
// second slot counting as below (a lone card kept reads as the top of a high-low).
bool partnerHighLow(Suit suit);
// Partner played high-low with both cards kept: the second card present and below the first
// (the rules that ask for a second card).
bool partnerHighLowWithSecondCard(Suit suit);
// The rank of the seat's dealt card reads as encouraging for the signal convention: six to the
// jack with normal signals, the four or lower (an empty slot too) with reversed ones.
bool partnerEncourages(Rank rank, bool reversed);
// Partner's kept card is the five or lower. As every rule reads "the X or lower" of a seat's
// slot, an empty slot (rank 0: partner kept no card of the suit) counts as the five or lower
// too; "the X or higher" never holds for it.
bool partnerSignalFiveOrLower(Rank rank);
// The continuation rules' reading: with reversed signals the five or lower encourages, an
// empty slot included; otherwise the six to the jack, which an empty slot never is.
bool partnerEncouragesFiveOrLower(Rank rank, bool reversed);
// The opponents' last bid as a copy: level, strain and bidder in slots 1 to 3.
CallChars theirLastBidCopy();
// The contract's level as a number (0 before a contract).
int contractLevel();

}  // namespace defence
