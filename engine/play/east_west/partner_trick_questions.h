// Tests on partner's holding that the East-West rules ask when deciding whether partner will
// win a suit or follow a plan in it.
#pragma once

// Partner's top card of curSuit will win the suit: the ace, or the next card down once every
// card above it is played, when it is safe (notrump or the trumps accounted for) or partner
// has not signalled in the suit; with trumps accounted for, also a suit that only partner
// still holds.
bool partnerTopIsWinner();
// The seat holds a trump and exactly one side suit is held by the seat (by partner with
// usePartner); chosenSuit := the last such suit found, whatever the count.
bool holdsOneSideSuitWithTrumps(bool usePartner);
// The aces the acting hand was dealt, plus the suits partner still heads with the ace.
int partnershipAceCount();
// Of the ranks above the card led, exactly three are neither held by the seat or partner nor
// among the played cards of the suit led.
bool threeHigherCardsOutstanding();
// The seat's lowest card of curSuit other than its top card that beats the winning card:
// chosenCardIndex; false when none.
bool findCheapWinnerBelowTop();
// The first side suit in which the seat holds two or three cards headed by the king or ace
// while dummy holds two or fewer headed by the jack or lower: the defence's plan for the seat.
bool planSuitWithShortHonour();
// The first suit in which the seat holds the master and partner holds a card.
bool partnerHoldsCardInSuitWithMaster();
// The seat's lowest trump above the winning card: curCardIndex; false when none.
bool selectCheapestTrumpWinner();
