// The count a defender shows with its first card in a suit it cannot win, and the reading of
// the count its partner showed: two records (the first seat to show count owns the first, the
// last other seat the second), each marking by suit the kind of card shown (2 high from an
// even number, 1 low from an odd number) and a count value the defender stores for itself.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// The count card in the suit led (curSuit): with an even holding the top of two or the second
// of four or more, marked even; otherwise a cheap winner or the low card, marked odd. The card
// is kept as a signal card of the seat and becomes the card winning the trick if it wins.
void finishCardChoiceForLedSuit(Flag& decided);
// curCardIndex := 2 with the ten or lower on top and three or more cards, or with two cards
// other than a doubleton; else 1 (the top card). Decided.
void chooseCountSignalCard(Flag& decided);
// Plays in chosenSuit (curSuit stays there): the lowest card from an odd holding, marked odd;
// otherwise the top card, marked even. Nothing from a void.
void playChosenSuitLowOrTop(Flag& decided);
// Some suit in which the seat's top card does not make a run of winners and dummy holds fewer
// cards than the acting hand. curSuit restored.
bool suitLongerThanDummyWithoutTopRun();
// The first side suit dealt to the acting hand three or more cards long, headed by the nine
// or lower, with fewer than four cards played, and (when some suit is longer than dummy's
// without a run of winners) either dummy's third card as high as the seat's top card or the
// two hands of unequal length there: chosenSuit. curSuit restored.
bool pickLowSideSuitToPlay();
// The count value of curSuit that the seat keeps for itself: the count base less n, stored in
// the seat's record and returned. Nothing stored (0) for curSuit outside 1..4.
std::int32_t storeSignalCountValue(std::int32_t n);
// The count value the seat stored for curSuit; -1 for curSuit outside 1..4.
std::int32_t partnerCountSignal();
// The first (second) record marks curSuit with an even count.
bool firstSignalRecordEven();
bool secondSignalRecordEven();
// Partner's own record shows an even (odd) count in curSuit.
bool partnerShowedEven();
bool partnerShowedOdd();
