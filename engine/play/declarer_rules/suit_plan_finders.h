// Small suit questions of the declaring side's suit plan: the seat under the cursor (curSeat)
// and its partner in one suit at a time. Pickers try spades, hearts, clubs, diamonds and answer
// the first suit that passes in chosenSuit (untouched when none passes); curSuit is put back.
#pragma once

#include <cstdint>

// The dealt hand's three cards headed below the ace with the jack or better second, opposite
// partner's singleton jack, queen or king, the ace not yet played.
bool findTrebletonOppositeSingletonHonour();
// The side's planned suit (planSuitFromFlags) is under way and another planned suit is the one
// to duck in. chosenSuit is left at the last suit tried.
bool otherPlannedSuitForDuck();
// The last suit in which the seat's top card is the queen or better, partner holds a card and
// the seat's play memo for the suit is set; 0 when none.
std::int32_t findMemoSuitWithHighTop();
// The ace out, the seat four or more and partner three or more, both headed by the queen or
// better, seven or more between the hands.
bool findSuitBothHoldHighCards();
// In curSuit the ace has gone, the seat holds Q-x, the suit is planned or noted, partner's top
// card is the jack and the next card is safe, with partner's second card in the given suit the
// ten or better (the planner's own rule; a shorter description says the jack): the suit planned
// for the seat.
bool planQueenAfterAceFell(std::int32_t suit);
