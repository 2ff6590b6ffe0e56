// Small tests of the hand and the auction that the later bidding stages share: honour
// doubletons, the suit to cue-bid, the suits of a two-suiter over their bid, whether our last
// call was a game bid, stoppers in the other minor and the other major, the first unbid suit
// with a stopper, the longer of our two suits, and the length in the contract's strain.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Some suit is exactly the queen and the jack.
bool hasQueenJackDoubleton();

// The suit to cue-bid with its king or shortness ('s', 'h', 'd', 'c'), by the current level,
// our highest suit and our last call; 'b' for none.
char kingOrShortSuitForCue();

// The suit indexes a two-suiter shows over their bid: returns 2 (hearts) over their spades,
// else 1 (spades); second := 3 (clubs) over their clubs, else 4 (diamonds).
std::int32_t twoSuiterIndicesOverTheirBid(std::int32_t& second);

// Our side's last call is a game bid (4 of a major, 5 of a minor, 3NT), below the six level.
bool ourLastCallIsGameBid();

// Leaves curSuit on the other minor (diamonds for suit 3, else clubs); stopped := 1 when the
// hand stops it. Returns whether it is stopped.
bool stopInOtherMinor(std::int32_t suit, Flag& stopped);

// The hand stops the major other than our saved call D's strain and the minor other than
// partner's last call; curSuit is restored.
bool stopsOtherMajorAndMinor();

// The strain of our saved call D when the hand holds more cards there than in our last bid's
// suit, else our last bid's strain.
char longerOfOurTwoSuits();

// The hand's length in the current call's strain; diamonds stand for notrump.
std::int32_t lengthInContractStrain();
