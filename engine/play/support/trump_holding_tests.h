// Who controls trumps in a suit contract: whether the seat under the cursor (curSeat) or its
// partner holds a trump above both opponents', whether the side holds more trumps than the
// opponents and their top honours, and whether the side's trumps and side-suit winners make
// the contract. None writes a play answer.
#pragma once

#include <cstdint>

bool isTrumpOneOf(std::int32_t a, std::int32_t b);  // a or b is the trump suit
// While trumps are still out, one of curSeat's two remaining suits is trumps.
bool longSuitPairHasTrumps();
// Three or more of the four top trump honours among each hand's first four trumps.
bool threeTopTrumpHonours();
// The trump majority: curSeat and its partner hold more trumps than the opponents still do
// (13 less ours less the trumps played); false in notrump. With nine or more trumps, three top
// honours and no short suit for declarer, moreTrumpsOutFlag and strongTrumpFitFlag are set.
// curSuit is kept.
bool trumpsOutstandingMore();
// Neither curSeat nor its partner holds the highest trump (true in notrump).
bool trumpControlTest();
// Partner's top trump is not above both opponents' top trumps.
bool partnerTopTrumpNotHighest();
// curSeat holds the ace of trumps with the queen in either hand and a second trump to lead.
bool aceQueenOfTrumpsSplit();
// Quick tricks of the side suits, counted as the play rules count them.
std::int32_t countWinnersForContract();
// The side's trumps (less one without trump control) and its side-suit winners make the
// contract.
bool trumpsAndWinnersMakeContract();
// With partner's top trump above curSeat's lowest: plan the suit to establish, or find a
// void to ruff in (chosenSuit).
bool ruffPlanWhenPartnerTrumpHigher();
