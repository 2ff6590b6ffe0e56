// The opening lead of a hand the computer leads (or the user asks it to lead on a hint): a
// card the user typed ("Force Lead Card..."), else an ordered cascade of situation rules read
// from the auction. The card chosen is left at the cursor as the card to play and remembered
// as the card led to the first trick.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Chooses the opening lead for curSeat, the leader and acting seat. A typed card the leader
// does not hold, or text that names no card, leads nothing: the cursor is left on no card.
void playOpeningLead();

// The suit letter of the typed card: at the second character, else at the third; 'C' 3,
// 'D' 4, 'H' 2, 'S' 1; 0 when neither is a suit letter or the text is shorter.
Suit forcedLeadSuit();

// The typed card's first character is 'A', 'K', 'Q' or 'J'.
bool forcedLeadIsHonour();

// 'C', 'D', 'H' or 'S'.
bool isCardSuitLetter(char ch);

// The slot (1 to 13) of the card of that rank in curSeat's curSuit; 0 when not held.
std::int32_t cardIndexByRank(std::int32_t rank);

// Leads from curSuit the card at chosenCardIndex, except the top card from a doubleton and
// the fourth card from five or more; sets decided and records the card.
void leadCardByLength(Flag& decided);

// The first suit other than the opponents' highest bid suit in which curSeat holds five or
// more cards headed by the ace and king; 0 when none or the opponents bid no suit.
Suit akLongSuitOutsideTheirs();
