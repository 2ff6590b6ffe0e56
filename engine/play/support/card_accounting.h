// Where the high cards of a suit are: with the seat under the cursor (curSeat), with its
// partner, already played, or still with the opponents. Every question reads curSuit unless it
// names another suit, and changes nothing.
#pragma once

#include <cstdint>

// The card of that rank in curSuit is among the first six cards of curSeat, of its partner, or
// of the cards already played in the suit (so, six cards deep, not with the opponents).
bool isRankAccountedFor(std::int32_t rank);
// The same for the given suit (curSuit kept) and for chosenSuit.
bool isRankAccountedForIn(std::int32_t suit, std::int32_t rank);
bool isRankAccountedForInChosen(std::int32_t rank);

// The card of that rank of curSuit was played by that seat.
bool rankPlayedBySeat(std::int32_t rank, std::int32_t seat);

// Exactly four cards ten or higher among the first five played cards of the suit, curSeat's
// first five and its partner's first five; a suit below 1 means curSuit.
bool fourHighCardsAccounted(std::int32_t suit);

// Exactly four cards jack or higher among curSeat's and its partner's first four of curSuit.
bool fourTopCardsBetweenUs();

// Cards ten or higher among curSeat's and its partner's first five trumps.
std::int32_t countHighTrumpsWithPartner();

// curSeat's and its partner's top cards of curSuit are adjacent, partner holds exactly one
// card ten or higher and the seat exactly two (among their first five).
bool touchingTopsOneAndTwoHonours();

// Neither the ace of trumps nor the king (first or second) is with curSeat, its partner or
// among the trumps played.
bool opponentsHoldTopTrumps();

// curSeat's top trump (its partner's with usePartner) is above each opponent's top trump.
bool topTrumpBeatsOpponents(bool usePartner);

// curSeat (its partner with usePartner) holds trumps and nothing else.
bool holdsOnlyTrumps(bool usePartner);
