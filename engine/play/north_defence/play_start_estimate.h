// The declaring side's trick estimate at the start of play: the losers it counts, the margin
// against the contract's need, and the per-suit marks the play rules of both trees read for
// the rest of the deal. The seat is curSeat (the declarer, loaded), partner is dummy.
#pragma once

#include <cstdint>

// The whole planning: the estimate, the margin, and the marks that follow from them.
void planPlayAtStart();

// The declaring side's losers as the planning counts them; raw receives the count before a
// trump contract halves it.
std::int32_t estimateLosersAtStart(std::int32_t& raw);

// How far the side's estimate is off the tricks its contract needs (never negative); a short
// estimate also marks the suits without the king. 0 for a seat outside 1..4.
std::int32_t contractTrickMargin();

// defenceCounts := 1 for each suit where neither hand holds the king as its top or second card.
void markSuitsWithoutKing();

// Trump contracts: the suits that lack the ace in both hands and carry a loser, in the rows of
// defencePlanMarks (row A also when the seat's top card beats partner's).
void markSuitsWithoutAce();
void markSpadesWithoutAce();
void markHeartsWithoutAce();
void markClubsWithoutAce();
void markDiamondsWithoutAce();

// One more loser counted in the suit.
void countSuitLoser(std::int32_t suit);

// One loser taken back from the running count (and in notrump from the suit's count).
void takeBackLoser(std::int32_t suit, std::int32_t& count);

// A hand holds five or more cards of the suit with the ten or higher second: leadPlanSuit :=
// the suit, true when that hand's third card is the queen.
bool findLongSolidSuit(std::int32_t suit);

// Exactly two trump honours (jack or higher) among the top four of the two hands, and no
// ace-king without a fifth trump: playFlagA and true.
bool trumpsHaveTwoHonours();

// Flags in defenceSuitFlags every suit with a loser and no ace on top in either hand.
void flagSuitsWithLosers();
