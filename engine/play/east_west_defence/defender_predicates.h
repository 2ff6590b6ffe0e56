// The questions an East-West defender asks before choosing its card, and the defence plans a
// few of them note (defencePlanSeat, defencePlanSuit, defencePlanFlag).
#pragma once

#include <cstdint>

// A side suit other than the suit led where the seat's honour sits over dummy's length.
bool sideSuitHonoursOverDummy();

// The seat's run of cards just above dummy's top card: curCardIndex := the bottom of the run.
bool cardTouchingDummyTop();

// A low side suit numbered before one of dummy's long suits, not bid: noted as the defence plan.
bool planLowSuitBeforeDummyLength();

// Every suit of the dealt hand is headed by the nine or lower.
bool workHandTopsAllLow();

// In the counted longest suit, the seat's king second over dummy's jack second, with a third
// card.
bool longSuitKingOverDummyJack();

// Two or more of dummy's long suits, one headed by the queen under the seat's ace: noted as the
// defence plan.
bool planDummyQueenSuitUnderAce();

// The first side suit with the seat's honour over a low second card against dummy's low three
// or more: noted as the defence plan.
bool planHonourSuitOverLowDummy();

// The first side suit other than curSuit, unplayed, where the seat is short and dummy has no
// high card: chosenSuit and the defence plan.
bool planUnplayedShortSuitVsDummy();

// The counted longest suit is headed by the seat's ace with a second card below dummy's:
// chosenSuit.
bool aceOverDummyInLongSuit();
