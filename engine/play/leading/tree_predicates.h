// Small questions and two small actions that North's rule sets ask about the seat to play
// (curSeat), its partner and dummy. Suit finders walk spades, hearts, clubs, diamonds and take
// the first suit that qualifies; those that "answer" write it to chosenSuit and return true,
// those that return a suit write nothing (0 for none). curSuit is kept unless said otherwise.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// The first side suit in which dummy's top card is the queen with a second card, the seat
// holding a card of it.
std::int32_t dummyQueenSuit();
// The first suit (trumps too) where dummy's top card is below the seat's, the seat holds two or
// more (or, in a trump contract, dummy a singleton and a trump), and the seat lacks the master.
bool findSuitOverDummyWithoutMaster();
// The first suit in which the acting hand holds one card more than dummy, more than six between
// them, fewer trumps than dummy, the seat's second card the ten or higher and partner's top card
// the nine or lower (and the mirror test when dummy acts).
bool findSuitOneLongerThanDummy();
// The first side suit with a single card of the seat, the jack or higher, that the side does not
// hold a master sequence in.
bool findHighSingletonSuit();
// The side holds a master sequence in exactly three suits.
bool threeSuitsWithMasterSequence();
// The side holds a master sequence in all four suits, or in notrump in three with a flagged
// suit whose ace is out (pickMarkedSuitWithoutAce answers it).
bool ourSideRulesAllSuits();
// In the long suit to establish the seat, else partner, holds a short honour that blocks it.
bool establishSuitHasShortHonour();
// Trumps are drawn (or the top trumps draw them) and partner is void in a side suit the seat
// holds a single card of, without its master.
bool shouldPlayTrumpNow();
// In curSuit the seat's top card touches the bottom of partner's top sequence.
bool topTouchesPartnerSequence();
// The first suit (trumps too) partner is void in and the seat holds.
std::int32_t suitPartnerVoidSeatHolds();
// The top trumps of seat and partner meet the target for the length of the fit.
bool trumpHonoursMeetTarget();
// The first suit with partner's ace-queen on top, the seat's ten and a card more, and seven or
// more between the hands (in a trump contract with trumps drawn, or trumps themselves).
bool findAceQueenSuitWithTen();
// The first suit partner is void in and the seat holds the ace of.
bool findAceSuitPartnerVoid();
// Cashes that ace; the plan notes the suit current on entry for the seat.
void cashAceWherePartnerVoid(Flag& decided);
// Notes in trumpPlanFlags[1] that curSuit is headed by the side's top honours.
void markSuitWithTopHonours();
// The side's marked suit runs to six or seven cards between the hands.
bool markedSuitOfSixOrSeven();
// The seat's run of master cards in curSuit, counted with partner's top card; flag is set when
// partner's cards take part. 0 when the seat lacks the master.
std::int32_t topSequenceCount(Flag& flag);
// The seat's top trumps, with partner's, draw every trump the opponents hold.
bool topTrumpsDrawOpponents();
// Leads a side suit partner is void in: the top card when partner ruffs over the seat's
// touching honours (planRuffSuitSeatHonoursBeaten), else the lowest card.
void playPartnerVoidSuit(Flag& decided);
// Runs the ruff plan of every suit both opponents are void in; the last plan that chooses
// decides. curSeat and curSuit kept.
void runRuffPlanForSide(Flag& decided);

// Neighbours of these questions.
// Each opponent that has shown out of a suit the seat holds gets its void mark. Leaves curSuit
// at the last suit examined.
void refreshOpponentVoidMarks();
