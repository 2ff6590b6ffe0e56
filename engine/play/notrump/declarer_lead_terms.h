// What the declaring side's notrump lead rules read, taken once when declarer or dummy starts to
// choose its lead (curSeat, the leader), the flow between their rule groups, and the short
// readers and endings the groups share.
#pragma once

#include <cstdint>

#include "engine/core/card_ranks.h"
#include "engine/core/global.h"
#include "engine/core/seat_order.h"
#include "engine/core/types.h"
#include "engine/play/support/holding_reads.h"

struct DeclarerLeadTerms {
    Suit lastWinnerSuit = kNoSuit;  // suit of the card that won the last trick
    Suit sideLastSuit = kNoSuit;    // the suit the side played last
    Seat leader = kNoSeat;
    Seat partner = kNoSeat;
    Suit bidSuit = 0;                // first suit bid with an honour (strain index; 0 none)
    bool declarer = false;           // the leader is declarer, not dummy
    Suit bothVoidSuit = kNoSuit;     // both opponents have shown out of it
    bool planFlagSet = false;        // some suit carries a plan flag
    std::int32_t tricks = 0;         // completed tricks
    std::int32_t longestLength = 0;  // the leader's dealt longest length (0 on a tie)
    Suit longestSuit = kNoSuit;      // the leader's dealt longest suit (0 on a tie)
    // The two flags the plan from the side's notes sets: a plan recorded without a card, and
    // the request to go on with the memo-suit rules.
    mutable Flag planMade = 0;
    mutable Flag stopLead = 0;
};

// Where the search goes on after a rule group.
enum class LeadFlow {
    Next,         // the next group in order
    ToGroup9,     // straight to the memo-suit and plan-suit rules
    ToGroup12,    // past groups 10 and 11
    ToEstablish,  // past everything up to the rules on the establishing suit
    Return,       // the lead is made; curSuit is left as the rule moved it
};

// The terms for the leader under the cursor (curSeat).
DeclarerLeadTerms takeDeclarerLeadTerms();

// The leader's top three cards of chosenSuit run top, one below, then two below that (a
// holding to finesse from, such as K-Q-10).
bool planFlagTest();

namespace nt_lead {

// A seat's k-th card of a suit, and its count.
inline Rank rankOf(Seat seat, Suit suit, int slot) {
    return heldRank(seat, suit, slot);
}
inline int lengthOf(Seat seat, Suit suit) {
    return holdingLength(seat, suit);
}
inline bool holds(Seat seat, Suit suit) {
    return heldRank(seat, suit, 1) != kNoCard;
}
// Cards of a suit already played, and the k-th highest of them.
int playedCount(Suit suit);
inline Rank played(Suit suit, int slot) {
    return playedRank(suit, slot);
}
// The contract's level is at most, at least, exactly the digit.
inline bool levelAtMost(char digit) {
    return sharedGlobal().callLevel <= digit;
}
inline bool levelAtLeast(char digit) {
    return sharedGlobal().callLevel >= digit;
}
inline bool levelIs(char digit) {
    return sharedGlobal().callLevel == digit;
}
// The opponents would beat the contract with one more trick.
bool opponentsSetWithOne();
// The opponents have no seat mark.
bool markBlank();
// The side was dealt A-K-Q of the suit; A-K only.
bool dealtTop(Suit suit);
bool dealtAceKing(Suit suit);
// Another suit where the leader holds the master (0 none).
Suit masterSuitBesides(Suit suit);

// The long planned suit whose ace is still out (findLongSuitMissingAce); chosenSuit and m
// name it.
bool missingAce(Suit& m);

// Endings.
// chosenSuitMemo := suit.
void note(Suit suit);
// chosenSuitMemo := suit and the suit-choice flag.
void noteAndFlag(Suit suit);
// Note and flag the suit and hand the card to the declaring side's card rules.
void delegate(Suit suit, Flag& decided);
// chosenSuit := suit and the leader's own lowest card of it (the acting hand's count names it
// when declarer leads); decided, and true, when the leader holds the suit.
bool lowestByCount(Suit suit, Flag& decided);
// The leader's lowest card of chosenSuit (curSuit := chosenSuit); false when void.
bool low();
// curSuit := W.
void restore(const DeclarerLeadTerms& t);
// The suit the last finder answered (chosenSuit).
Suit ch();
// The top card of chosenSuit when the leader holds it; nothing is led from a void.
bool commit(Flag& decided);
// The leader's card of curSuit by its holding.
bool pick(Flag& decided);
// The leader's lowest card of chosenSuit, decided.
bool lowDecide(Flag& decided);
// A grand slam that keeps the evaluated suit for the last lead.
bool grandSlamEvaluatedKept();

}  // namespace nt_lead
