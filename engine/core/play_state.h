// The play state as both play trees ask about it: how many cards of a suit the acting hand
// (bidderSeat, counted into actingHeldCounts) and the dummy (dummyHeldCounts) still hold, how
// many trumps each has, whether an opponent or the partner of curSeat has shown out of a
// suit or ruffed it, whether the dummy has played to the trick, and whether every trump is
// accounted for.
//
// Counts answer 0 for a suit outside 1..4 and for the trump suit in a notrump contract;
// the shown-out tests answer false (0 for the suit finders) when curSeat is not 1..4.
#pragma once

#include <cstdint>

#include "engine/core/global.h"

// Held counts of the acting hand and the dummy.
std::int32_t heldCountOfCurrentSuit();      // acting hand in curSuit
std::int32_t heldCountOfChosenSuit();       // acting hand in chosenSuit
std::int32_t trumpHeldCount();              // acting hand's trumps
std::int32_t dummyHeldCountOfChosenSuit();  // dummy in chosenSuit
std::int32_t dummyTrumpCount();             // dummy's trumps
// Dummy in curSuit with the flag, else in the suit of the last trick's winning card.
std::int32_t dummyHeldCount(bool useCurrentSuit);
// The dummy's count when curSeat is the dummy, else the acting hand's.
std::int32_t handHeldCount(std::int32_t suit);
std::int32_t dummyHeldCountOfSuit(std::int32_t suit);  // the dummy's count, asked as dummy
// The suit in which dummy now holds strictly the fewest cards; 0 when none is strictly fewest.
std::int32_t dummyShortestSuit();
// First suit holding exactly one card, in the dummy's counts when the dummy is acting,
// else in the acting hand's; 0 when none.
std::int32_t firstSingletonSuitHeld();
// The dummy (or, unless the dummy is acting, the acting hand) is void in some suit.
bool actingOrDummyHasVoid();

// Counting.
void recountActingHand();  // actingHeldCounts := the cards bidderSeat still holds
// The trumps the partner of curSeat holds; leaves bidderSeat = curSeat with its counts.
std::int32_t partnerTrumpCount();
// Counts declarer's hand, then the acting seat's again (curSeat, curSuit, bidderSeat kept).
void recountDeclarerThenActing();

// Shown-out and ruff marks, seen from curSeat.
bool opponentShowedOutOf(std::int32_t suit);
bool opponentShowedOutOfCurrentSuit();
bool partnerShowedOutOfCurrentSuit();
// The fixed opponent's void in trumps: North reads East, East North, South West, West South.
bool pairedOpponentVoidInTrumps();
std::int32_t firstSuitOpponentShowedOut();       // a side suit curSeat holds; 0 none
std::int32_t firstSuitBothOpponentsShowedOut();  // trumps included; 0 none
std::int32_t firstSuitOpponentRuffed();          // 0 none
std::int32_t firstSuitPartnerRuffed();           // 0 none

// Other questions.
bool isDummyInCurrentTrick();          // the dummy has played to the trick in progress
bool currentSeatSuitCounterBelow();    // partner's signal in curSuit: second rank below first
bool currentSeatSuitMemoSet();         // curSeat holds curSuit and has a play memo in it
bool trumpsAccountedFor();             // every trump is played or held by the acting side

// The plan records of the seat's side, by suit; nullptr for a seat outside 1..4.
PerSuit<SidePlanEntry>* sidePlans(Seat seat);
void clearSidePlanForCurrentSuit();  // drops the side's plan of curSuit
