// The East-West rules' scans of the four suits for the suit the seat (curSeat) should switch
// to, cash or keep, and the tests whether such a suit exists. Suits are tried spades, hearts,
// clubs, diamonds; a picker that succeeds leaves the suit in chosenSuit (or the memo it names).
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// No side suit other than the suit led holds honours that will win for the side, and (unless
// skipLedTest) partner's top card of the suit led is not below the seat's, nor partner's top
// trump below the seat's with trumps drawn. curSuit := the suit led.
bool noSideSuitWithWinningHonours(bool skipLedTest);
// The first side suit the side has planned where it holds the top cards and the next card is
// safe.
bool pickPlannedSuitWithTopCards();
// With three side suits controlled, a high trump still out and only the left-hand opponent
// void in trumps: the planned suit with top cards.
bool pickLastPlannedSuitAfterControls();
// The memo suit (playMemoSuitB) is void in both hands and the opponents would set the contract
// with its remaining cards.
bool planSuitVoidBothWouldSet();
// Some other suit both hands hold where the side has no usable master.
bool otherSuitWithoutMasterSequence();
// The first suit other than first, other and trumps that curSeat and seatB both hold and whose
// master curSeat does not hold.
bool pickSuitWithoutMasterBoth(Suit first, Suit other, Seat seatB);
// While the winning card tops its played run: a suit to switch to, led from dummy's holdings.
bool pickDummySuitForSwitch();
// The strictly shortest suit (voids never count) where neither hand holds the master's
// neighbour: playMemoSuitB := it.
bool pickShortestSuitWithoutWinner();
// Two or more suits to cash after a winning singleton of the side's.
bool twoSuitsToCashAfterSingleton();
