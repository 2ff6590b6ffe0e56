// Small questions the stage routines and the shared rule sets ask about the auction and the
// hand under evaluation, and the choosers of the unbid fourth suit, the splinter bid and the
// game level of our suit. None makes a call; the choosers leave a level in newBidLevel.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

bool hasKingHeadedSuit();  // some suit is headed by the king
bool isNextStepPair();     // our two-level bid followed by the next suit up
bool isClubDiamondHeartSequence();  // our clubs, saved call A diamonds, saved call D hearts
bool partnerJumpShiftAfterUserFour(bool flag);
bool noShortnessNoTopHonour();  // no void, no singleton, no suit headed by the king or ace
char otherMajorThanTheirLastBid();  // 'h' over their spades, else 's'
bool holdsFourInUnbidMajor();
bool sixFourInMajors();
std::int32_t firstStoppedSuitOutsideOurs();  // the first stopped suit beside our last bid; 0
bool longSuitQualityForVulnerability();
char otherMajorWithThreeCards();  // three cards of the other major than our last bid; 'b'
std::int32_t findSuitWithHonourAndLength();  // a side suit of four headed by the jack or better

// Notes that the side has opened a strong or weak two (read through theirSideFlagFBit).
void setSideMarkAtFirstCall();

// The one suit nobody has named when three have been, or 'b'; may set a spade jump level.
char unbidFourthSuit(bool flag);
// Chooses the splinter suit and makes it the agreed strain's short-suit call, or declines.
void chooseSplinterBid(Flag& decided, char& strain);
// newBidLevel := the game level of our suit (our last bid when flag, else our last call), or
// keepContractMark when the current call is already higher.
void setGameLevelForOurSuit(bool flag);
