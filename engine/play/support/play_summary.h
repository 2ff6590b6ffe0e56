// Notes the play rules leave for later tricks and read back: the side's marked honour suits,
// the suits a seat has shown, the suit a side remembered, the finesse memos and the dummy's
// holding in the suit of the last trick.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Condenses the acting side's first marked suit headed by the jack or higher into a call-like
// record: [1] '0', [2] the strain letter, [3] the seat letter ('0's when none).
void describePlayHand(CallChars& record);
// The strain letter of that suit, '0' when none.
char firstBidSuitWithHonour();
// chosenSuit when curSeat's side marked it for the acting seat or its partner; 0 otherwise.
std::int32_t chosenSuitMarkedForSide();
// The first suit curSeat holds that it has shown (seatShownSuit) / that is marked for it
// (seatSuitMarksE); 0 none.
std::int32_t firstShownSuitOfSide();
std::int32_t firstMarkedSuitOfSeat();
// curSeat's seatSuitMarksE byte for chosenSuit := 1.
void markChosenSuitForSeat();

// The start-of-play suit flags (seatFlagK): of curSuit, of any suit, and the first flagged
// suit in the order spades, hearts, clubs, diamonds (0 none).
bool suitFlagKSet();
bool anySuitFlagKSet();
std::int32_t firstSuitFlagK();

// The first suit curSeat holds, other than skip, with a finesse memo while the queen of the
// caller's current suit is with the side: chosenSuit := it; the memo value, 0 when none.
std::int32_t pickSuitByMemo(std::int32_t skip);

// The suit remembered for curSeat's side: store curSuit / read it.
void rememberSuitForSide();
std::int32_t rememberedSuitForSide();

// The dummy's count of the suit of the last trick's winning card, counted as the acting hand;
// out untouched without a declarer.
void dummyCountOfLastWinnerSuit(std::int32_t& out);
// That count, starting from d, is not zero; curSeat and bidderSeat kept.
bool dummyHoldsLastWinnerSuit(std::int32_t d);

// The right-hand opponent signalled high (a first card of the seven or higher, not followed by
// a higher one) in chosenSuit led by the left-hand opponent, who bid last for the opponents.
bool rhoEchoedInLedSuit();
