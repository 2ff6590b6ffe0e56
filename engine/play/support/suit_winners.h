// Questions a play rule asks about one suit before it plays from it: are the side's top cards
// tricks, are the top honours accounted for, how are the honours split between the seat
// (curSeat) and its partner. All read curSuit unless they say otherwise; none writes an answer
// field unless it says so.
#pragma once

#include <cstdint>

// The side's top cards of curSuit (chosenSuit with useChosen) can be counted as tricks.
bool topTricksInSuit(bool useChosen);
bool rankIsOneAboveAnyHeld(std::int32_t rank);
bool bothTopsOverOpponents();

bool fourTopHonoursAccounted();
bool fiveTopCardsAccounted();
bool fourHonoursBelowAce();
bool twoHonoursNonePlayed();
bool seatTwoHonoursSafeToPlay();
bool honourPairSuitWithTrumpsDrawn();  // chosenSuit

bool twoHonoursSplitTest();
bool suitWithTwoHonoursSplit();
bool honoursSplitUnplanned();
bool aceOppositeJackSecond();
bool touchingTopsBothGuarded();
bool kingDoubletonUnderAce(std::int32_t seat, std::int32_t suit);
bool sideHoldsTopThreeTrumps();
bool queenJackInLeadSuit();

bool lateAndNoMasterSequence();
bool oneCardOfSuitOut();
// The one other suit the seat holds, a single card of it besides curSuit; 0 otherwise.
std::int32_t singleOtherSuitOfSeat();
bool touchingTopsInOtherSuit();
bool establishSuitCardWithSingleOther();
bool onlyOpponentsPlayedTrumps();
