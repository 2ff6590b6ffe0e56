// The situation groups of the fourth call after a notrump start, in the order the frame runs
// them. Each group acts only while nothing is decided; a group that ends the call records it
// through the context's endings.
#pragma once

#include "engine/bidding/notrump/fourth_call_context.h"

// Lebensohl: after our 2NT relay and partner's 3C the responder shows the hand.
bool lebensohlRelaySituation(const NotrumpFourthCallContext& c);
void lebensohlAfterRelay(NotrumpFourthCallContext& c);
// Our direct 3NT over their interference, with a void and a six-card suit: the suit instead.
void directLebensohlThreeNotrump(NotrumpFourthCallContext& c);
// The major to cue-bid as Stayman over their defence when it is unstopped: 'h', 's' or 'b'.
char unstoppedMajorToCue();

// Transfers, Stayman and the opponents' defences with interference.
void interferenceContinuations(NotrumpFourthCallContext& c);

// The answer to our grand-slam force and the continuations after cue bids.
void cueBidAndGrandSlamContinuations(NotrumpFourthCallContext& c);

// Slam tries after partner's 3NT or game.
void slamTriesAfterGame(NotrumpFourthCallContext& c);
// An equal two-suiter with another five-card suit whose second card is the queen or better.
bool strongSecondFiveCardSuit();
// The first suit (spades, hearts, clubs, diamonds) that is neither saved call E's strain nor
// our highest suit, of three or more cards headed by the jack or better: chosenSuit := it.
bool sideSuitHeadedByJack();

// Ace asks with agreed suits, slam raises and minor-suit tries.
void aceAsksAndSlamRaises(NotrumpFourthCallContext& c);
// Bids the long suit (seven cards) or the suit unbidSuitFiveOrGoodFourExcept names: five of
// clubs, six with 22 combined points and shape, otherwise the cheapest level.
void bidLongSuitOrSlam();

// After our Stayman.
void staymanContinuations(NotrumpFourthCallContext& c);

// Without Stayman: the competitive continuations and the closing rules.
void competitiveContinuations(NotrumpFourthCallContext& c);
// The first suit (diamonds, clubs, hearts, spades) of four or more cards that is neither our
// last bid's strain nor theirs; 'b' none.
char lowestOtherFourCardSuit();
