// Opening-lead choices read from the leader's hand (curSeat, with its dealt hand under
// evaluation): the top of a sequence or a trump, a short suit beside partner's, an ace, and
// the top of three honour-headed cards in a suit nobody named.
#pragma once

#include "engine/core/types.h"

// The top card of the first side suit (spades, hearts, clubs, diamonds) of four or more
// cards headed by two touching cards, the jack or better; failing that, when the opponents'
// saved call E named the trump suit, a trump: the top of two touching honours, else the
// lowest. Sets decided and records the card when it leads.
void chooseSequenceOrTrumpLead(Flag& decided);

// Beside partner's suit, the shortest other suit that is not void (by a fixed preference for
// each suit of partner's): curSuit and its lowest card in chosenCardIndex; false when partner
// named no suit or none qualifies.
bool chooseShortSuitLead();

// The ace of the first suit headed by it: recorded as the card to lead, decided set; nothing
// changes without an ace-headed suit.
void leadFromAceHeadedSuit(Flag& decided);

// For curSeat: the first suit (spades, hearts, clubs, diamonds) named nowhere in
// auctionSuits in which the seat holds exactly three cards with the jack or better second;
// its top card becomes the card to lead. Nothing changes when no suit qualifies.
void leadTopOfThreeInUnbidSuit();
