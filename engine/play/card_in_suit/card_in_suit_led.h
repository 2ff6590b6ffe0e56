// The card with which an East-West seat (curSeat) follows to the suit led, second, third or
// fourth hand, as declarer, dummy or defender: covering honours, finessing, unblocking,
// cashing masters and ducking.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// The card of the suit led in the cursor and decided := 1; decided stays 0 when the seat cannot
// follow, when a card was only preset (curCardIndex set for the caller's later rules) or when
// the trick has been ruffed.
void chooseCardInSuitLed(Flag& decided);

// When the highest card played of curSuit sits just above the winning card: curCardIndex := 2
// and that rank. Otherwise curCardIndex := 1 and 0.
Rank playedTopAboveWinner();
// An opponent wins with the king, or with the queen just under a played king.
bool opponentWinsWithKingOrQueenUnderKing();
// The kings and aces among the two highest cards of curSuit of the seat and of its partner.
std::int32_t countAceKingInTopTwo();
