// Small tests and steps the middle and late auction's rule cascades share: the suit to fall
// back on, the ace-queen or king-queen doubleton, the cue bid or game in our suit, the stopper
// between our suit and partner's, and the game level of a strain. Each reads the hand under
// evaluation and the auction records.
#pragma once

#include "engine/core/types.h"

// The three-card or four-card support suit for partner when there is one; else the first suit
// (diamonds, clubs, hearts, spades) that is neither our side's last-bid strain nor the strain of
// our saved call A and holds two or more cards; 'b' when none does.
char fallbackSuitToBid();

// Some suit other than trumps (tried spades, hearts, clubs, diamonds) is a doubleton whose
// second card is the queen: A-Q or K-Q doubleton.
bool hasQueenSecondDoubleton();

// The cheapest cue bid of an ace above the current bid. Over an opponent's bid since ours with
// no cue suit above their strain, the seat passes (cueRefused, keepContractMark). Otherwise the
// cue bid at the cheapest level (five of our major when the cue suit is our major), or game in
// our side's highest suit when there is no ace to cue. Always leaves `decided` set.
void cueBidOrFourLevel(Flag& decided, Flag& cueRefused, Flag& cueMade, char& strain);

// The hand stops the suit between our side's minor and partner's higher suit: true over a
// diamond-heart or club-diamond pair; over diamonds-spades the hearts stopper, over
// clubs-hearts the diamonds stopper; false otherwise. curSuit is left as found.
bool suitBetweenOursAndPartnersStopped();

// newBidLevel := the game level of the strain: '4' in a major, '3' in notrump, '5' otherwise.
void setGameLevelForStrain(char strain);
