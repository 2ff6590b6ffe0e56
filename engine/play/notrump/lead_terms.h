// What every defence lead rule in notrump reads, taken once when the seat on lead starts to
// choose (curSeat, the leader), and the endings the rules share: lead the top of a suit, lead
// low in it, pick the card in it. Each ending sets the decided flag only when the leader holds
// a card of the suit.
#pragma once

#include "engine/core/types.h"
#include "engine/play/support/card_actions.h"

struct NotrumpLeadTerms {
    std::int32_t tricks = 0;          // completed tricks; the lead is to the next one
    Suit lastWinnerSuit = kNoSuit;    // suit of the card that won the last trick
    Seat dummy = kNoSeat;
    Seat partner = kNoSeat;
    Suit longestHeld = kNoSuit;       // the leader's strictly longest suit still held
    Suit bothVoidSuit = kNoSuit;      // both opponents have shown out of it
    Suit partnerRecorded = kNoSuit;   // the suit recorded for partner
    Suit dummyShortest = kNoSuit;     // dummy's strictly shortest suit now
    Suit honourBesideDummyShortness = kNoSuit;
};

// The terms as they stand for the seat on lead (curSeat).
NotrumpLeadTerms takeNotrumpLeadTerms();

// The leader holds a card of the suit.
bool leaderHolds(Suit suit);
// chosenSuit := the suit, its top card, decided.
inline bool leadTopOf(Suit suit, Flag& decided) {
    return card_action::playTop(suit, decided);
}
// chosenSuit := the suit, the leader's lowest card of it (curSuit moves to it), decided.
inline bool leadLowIn(Suit suit, Flag& decided) {
    return card_action::lowestOfChosen(suit, decided);
}
// The same in the suit already in chosenSuit.
inline bool leadLowInChosenSuit(Flag& decided) {
    return card_action::lowestOfChosen(decided);
}
// curSuit := the suit; the lowest card, or the top card where the honours call for it.
inline bool pickCardIn(Suit suit, Flag& decided) {
    return card_action::playInCurrent(suit, decided);
}
// The leader's top card of curSuit, the cursor back on the leader (savedLeadSeat).
inline bool leadTopOfCurrentSuit(Flag& decided) {
    return card_action::resumeTop(decided);
}
// chosenSuit := the suit, card k of it (1 the top card), decided.
bool leadCardAt(Suit suit, std::int32_t slot, Flag& decided);
// A rank of the leader's, dummy's or partner's hand, or of the played cards, at a slot.
Rank leaderCard(Suit suit, int slot);
Rank dummyCard(Suit suit, int slot);
Rank partnerCard(Suit suit, int slot);
Rank dealtCard(Suit suit, int slot);
Rank playedCard(Suit suit, int slot);
int leaderLength(Suit suit);
int dummyLengthOf(Suit suit);
// Who made the opening lead.
bool partnerMadeOpeningLead();
bool leaderMadeOpeningLead();

// Spades or hearts; clubs or diamonds.
inline bool isMajorSuit(Suit suit) {
    return suit == kSpades || suit == kHearts;
}
inline bool isMinorSuit(Suit suit) {
    return suit == kClubs || suit == kDiamonds;
}
// Partner's recorded signal cards of the suit, slots 1 to 3 (playNoteTable); 0 none.
Rank partnerSignalCard(Suit suit, int slot);
// The leader's side reads signals reversed ("myRevSignF").
bool reversedSignals();
// The leader holds the master of a suit other than this one (findSuitWithMasterForPlay).
bool masterElsewhere(Suit suit);
