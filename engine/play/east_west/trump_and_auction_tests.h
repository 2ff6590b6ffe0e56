// The smallest questions of the East-West rules: aces and high trumps counted, how many cards
// of a suit are known, the opponents' shown-out and ruff marks, partner's signal, the opponents'
// last bids. The seat is curSeat; "high trump" means the ten or higher.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// The jack, ten and nine of trumps are all accounted for; curSuit kept.
bool trumpJackTenNineAccounted();
// High trumps among partner's five highest trumps / among the five highest trumps played.
std::int32_t partnerHighTrumpCount();
std::int32_t playedHighTrumpCount();
bool partnerAndPlayedHighTrumpsNotFive();
// The side's cards of curSuit and the cards played of it make 12: one card is out.
bool oneCardOutstanding();
// Every card of curSuit is accounted for: the opponents are marked void in it.
bool suitCountedMarkOpponents();
// Marks both opponents of curSeat as shown out of curSuit.
void markOpponentsShownOut();
// The left-hand opponent has ruffed curSuit.
bool lhoHasRuffedSuit();
// The rank is among the cards played of curSuit / of the suit led.
bool rankPlayedInCurrentSuit(Rank rank);
bool rankPlayedInSuitLed(Rank rank);
// The opponents' last bid is a blank (conventional) call by curSeat's right-hand opponent.
bool rhoLastBidBlankStrain();
// The right-hand opponent bid the same suit as the opponents' saved first call again.
bool rhoRepeatedSuitBid();
// Partner's first two signal cards in curSuit encourage, partner has not shown out of it, and
// the seat holds the master trump.
bool partnerEncouragedAndTopTrump();
// The acting hand (or dummy when dummy acts) holds at least as many trumps as are still out.
bool holdsHalfOfOutstandingTrumps();
// ... and its lowest of those trumps beats both opponents' top trumps.
bool holdsAllTopTrumps();
// The side makes its contract with the tricks already won.
bool contractMadeBySide();
