// The fifth call after a forcing-1NT auction: our opening in a major (or notrump rebid),
// partner's forcing 1NT, and what partner has bid since.
#pragma once

#include "engine/core/types.h"

// Chooses the call without making it (except the ace ask's own choice): `decided` with
// `strain` (and newBidLevel where a rule names a level), or `passWanted`, or nothing set when
// the rules leave the call to the caller. The caller has cleared the flags and set `strain`
// to 'b'.
void forcingNotrumpFollowUpRules(Flag& decided, Flag& passWanted, char& strain);

// The first suit (spades, hearts, diamonds, clubs) not yet named in the auction in which the
// hand holds four or more cards with the jack or better second; 'b' none.
char firstUnbidGoodFourCardSuit();
