// Small terms, pickers and card plays of the declaring side's third-hand rules: an opponent's
// ruff of the trick, tenaces and masters in the suit led, and the second or third trump.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Trump contract, a side suit led, and the card winning the trick is a trump that is not
// partner's.
bool opponentRuffingTrick();

// curSuit := the suit led (left so). A king or ace over the winning card with the card between
// out, or facing partner's top honour with the jack second, the queen out and eight cards or
// fewer between the hands: true, playMemoI := 0. King-jack on top after the ace has been
// played below a winning card other than the ace, the queen out: true, playMemoI := the suit.
bool tenaceOverTrickWinner();

// A suit other than trumps and the suit led where the seat's top honours win (the ace, the
// king with the ace placed, or king-queen-jack) and partner holds cards: chosenSuit and the
// answer; 0 when none. The flag of the callers does not change the answer.
std::int32_t pickSuitWithWinningHonours(bool);

// The seat's second card of curSuit, the trick's winner brought up to date; decided.
void playSecondCard(Flag& decided);

// Below a jack winning for the opponents, with two or more trumps: the seat's third trump when
// it beats the winning card, else its second; the trick's winner brought up to date. False
// (nothing chosen) otherwise.
bool playSecondOrThirdTrump();

// The acting seat becomes curSeat; its lowest card of curSuit above the winning card (with
// aboveDummySecond, also above dummy's second card): chosenCardIndex and curCardIndex := its
// slot, true. curCardIndex := 1 and false when none.
bool findCardAboveWinner(bool aboveDummySecond);

// The seat's lowest trump ranking above the winning card (the ranks compared, whatever the
// winning card's suit): curCardIndex := its slot. False when none.
bool pickLowestTrumpBeatingWinner();

// Both opponents' top cards of curSuit are below the card winning the trick.
bool opponentsCannotBeatWinningCard();

// Partner holds the master card of chosenSuit. curSeat and curSuit restored.
bool partnerHoldsMasterInChosen();

// curSuit := the suit led. False in a trump contract on a side suit while trumps are out and
// the left-hand opponent is not marked in the winner's suit; otherwise the side's cards of the
// suit and the played ones make 12 or more.
bool ledSuitNearlyCounted();

// Trumps led in a small slam in a suit, the trump queen out, and another suit, both short or
// low in partner's hand, where the seat and partner hold exactly two cards each. curSuit
// restored.
bool slamTrumpQueenOutDoubletons();

// The seat's top card of the suit is its master: the ace, or, once the ace has been played,
// the king or the card just below the unbroken run of played cards from the ace. False when
// the seat is void there.
bool seatTopIsMasterIn(std::int32_t suit);

// The seat's ace-jack on top of curSuit opposite partner's queen, a suit to cash or establish
// elsewhere, and one more loser not setting us.
bool aceJackOppositeQueenIsSafe();

// The seat's lowest card of curSuit below its top card that beats the winning card:
// chosenCardIndex := its slot. False when only the top card (or none) beats it.
bool findCheapestWinnerBelowTop();
