// The end of the auction: the final contract and the trump suit, declarer (the first of the
// contracting side to name the strain) and dummy; the loading of each seat's dealt hand into
// the hands in play; and the count of the tricks North-South win.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// finalContract := the current call; a redoubled contract marked 'D' takes back the
// redoubler's letter; trumpSuit from the strain (0 at notrump).
void recordFinalContract();

// Sets bidderSeat, contractDeclarer and dummyLetter. An inconsistent declarer sets
// logicErrorFlag and leaves contractDeclarer as it was.
void determineDeclarer();

// The first-to-name test: answers declarer's letter and places dummy (dummyLetter). outLetter
// receives declarer's letter when partner of the bidder declares (and, for a doubled
// contract, the bidder's letter when the bidder declares); bidderDeclares is set to 1 when
// the bidder of the contract is declarer, 0 when the partner is.
char findDeclarerLetter(char& outLetter, Flag& bidderDeclares);

// Make the seat the acting seat with its dealt hand loaded into workHand and counted, curSeat
// := the seat; then copy it into the hand in play and recount the acting hand (North and South
// not while the card in the penalty pile is theirs).
void loadNorthHandForPlay();
void loadEastHandForPlay();
void loadSouthHandForPlay();
void loadWestHandForPlay();
void loadHandForPlayOfSeat(std::int32_t seat);  // one of the four loaders; nothing outside 1..4
void storeWorkHandToSeat();                  // workHand into handCards of curSeat

// A card of the seat lies in the penalty pile.
bool penaltyCardBelongsTo(Seat seat);

// A trick won by North or South counts for them (not while a claim is being scored).
void countNsTrickWon();
