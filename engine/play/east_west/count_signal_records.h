// The count each defender has shown (the two count-signal records of ntDefenceInference: the
// suits marked, the kind of card, a count value per suit), the tests that read partner's
// count, and the two plays that show count in a chosen suit.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Stores the count estimate less n as curSeat's count value of curSuit and gives it; nothing
// (and 0) for curSuit outside 1..4.
std::int32_t storeSignalCountValue(std::int32_t n);

// curSeat's count value of curSuit; -1 for curSuit outside 1..4.
std::int32_t partnerCountSignal();

// Record 1 (record 2) marks curSuit with a high card from an even number, or a low card from
// an odd number.
bool firstSignalRecordEven();
bool secondSignalRecordEven();
bool firstSignalRecordOdd();
bool secondSignalRecordOdd();

// Partner's record shows an even (odd) number in curSuit.
bool partnerShowedEven();
bool partnerShowedOdd();

// curSuit := chosenSuit; the lowest card from an odd number (noted as an edge card), else the
// top card (noted as a middle card). Nothing for a void.
void playChosenSuitLowOrTop(Flag& decided);

// Some suit in which curSeat holds more than dummy and whose top card does not set up the
// next one. curSuit is kept.
bool suitLongerThanDummyWithoutTopRun();

// A side suit dealt three or more headed by the nine, with fewer than four played, to play a
// low card in; with a longer suit beside dummy, only one dummy does not mirror. 0 for none.
std::int32_t pickLowSideSuitToPlay();
