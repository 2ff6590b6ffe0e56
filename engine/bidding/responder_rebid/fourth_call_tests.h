// Small tests and actions that the rules of a side's fourth call share: the longer of the two
// suits neither side has named, the answer to partner's ace ask, a solid side suit, a stopper on
// the way to 3NT over our minor, and the first-round controls missing below our agreed major
// before a slam move. They read the acting seat's hand under evaluation (workHand,
// workSuitLengths).
#pragma once

#include "engine/core/types.h"

// With our saved call A and the opponents' last bid in two different suits: the longer of the
// other two suits, the higher-ranking on equal length; 'b' otherwise. decided := 1 in every
// case.
char longerRemainingSuit(Flag& decided);

// Answers partner's ace ask when it is our side's last call: 4NT by the Blackwood answer, 4C
// by the Gerber answer; then decided := 1, the bid is marked decided, the call is made and kept
// as our saved call E. With any other last call nothing happens. The callers test the
// conventions first.
void replyToPartnersAceAsk(Flag& decided);

// Some suit other than the strain of our side's last call is headed by the ace, king, queen
// and jack.
bool sideSuitHeadedByAceToJack();

// Over our side's highest suit in clubs: diamonds, hearts or spades, the cheapest the hand
// stops; over diamonds: hearts or spades; '0' when none is stopped or our suit is no minor.
// curSuit is left as the caller had it.
char cheapestStoppedSuitAboveMinor();

// Every suit below the strain of our side's last call (a major or diamonds) is held without
// its ace and its first-round control has not been shown: a slam lacks a control there. A void
// counts as no control of ours here, so a void suit fails the test.
bool lowerSuitsLackFirstRoundControl();
