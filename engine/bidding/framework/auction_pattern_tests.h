// Small questions the stage routines and the shared rule sets ask about the auction and the
// hand under evaluation, and the choosers of the unbid fourth suit, the splinter bid and the
// game level of our suit. None makes a call; the choosers leave a level in newBidLevel.
#pragma once

#include <cstddef>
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

// Read from the auction history, `back` calls from its end (1: the last call, 2: partner's
// when the acting seat is to call). The suit of the bid there ('b' for a pass, a double, a
// notrump bid or a place before the auction).
char suitBidAt(std::size_t back);
// The bid there names the fourth suit of its side: the one suit the side had not named, the
// other three named by the side's bids before it.
bool namesItsSidesFourthSuit(std::size_t back);
// The first suit named by the seat whose calls stand there and every fourth call before it
// ('b' none).
char firstSuitOfSeatAt(std::size_t back);
// The opponents bid the suit before our side did: a bid of ours in it is a cue bid of their
// suit, which names no holding. False for a suit nobody has bid, or one our side bid first.
bool opponentsBidSuitFirst(char suit);

// Partner's bid below game names our side's fourth suit, forcing: no pass.
bool partnersFourthSuitBelowGame();
// The game strain for our answer to partner's fourth suit below game, when no rule has
// chosen a call: 3NT from the three level with the fourth suit stopped; four of partner's
// first suit, a major held three times; game in our six-card suit; 3NT from the three level;
// five of partner's first suit, a minor held three times; game in our first suit.
char gameOverPartnersFourthSuit();

// The one suit nobody has named when three have been, or 'b'; may set a spade jump level.
char unbidFourthSuit(bool flag);
// Chooses the splinter suit and makes it the agreed strain's short-suit call, or declines.
void chooseSplinterBid(Flag& decided, char& strain);
// newBidLevel := the game level of our suit (our last bid when flag, else our last call), or
// keepContractMark when the current call is already higher.
void setGameLevelForOurSuit(bool flag);
