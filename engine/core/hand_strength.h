// Trick, strength and shape valuations of the hand under evaluation, beside its points: the
// tricks of the long suit, whether the trumps are good enough for the level, defensive tricks,
// long-suit strength in half-tricks, what partner's pre-empt promises, competitive values, and
// small shape facts (singletons, singleton honours, take-out shape). The support value is the
// only one stored (seatSuitQuality).
#pragma once

#include <cstdint>

#include "engine/core/defensive_tricks.h"  // defensiveTrickCount

// Long-suit and trick estimates.
std::int32_t playingTricksLongSuit();  // tricks of a strictly longest suit of five or more
bool longSuitWorthBidAtLevel();  // length plus tricks enough for the level it must be bid at
std::int32_t topHonoursInLongestSuit();  // tens or better in the top five, when Q+ heads it
bool longSuitPlusQuickTricksOver9();
// Half-tricks of a long suit (the longest, or our last call's suit) and side honours, halved.
std::int32_t longSuitStrength(bool useLongest);
std::int32_t honourAndLengthPoints();  // honours and length, for the strong-two rules
// Tricks of the two-suiter's bidding suit, or of its other four-card suit (whose letter is
// then written to `letter`).
std::int32_t twoSuiterSuitStrength(char& letter);
std::int32_t honourCountInTopFive(std::int32_t suit);  // tens or better when Q+ and T+ head it
std::int32_t partnerPreemptTricks();  // tricks partner's pre-empt promises
std::int32_t shortHonourPenalty(std::int32_t suit);  // a bare or short honour that may be lost
bool enoughTricksInContractSuit();  // trumps in the current call's strain good enough
bool hasRaiseValues();  // competitive values against the opponents' suit
// Whether to rebid the hand's own six-card or longer suit over the current call; the suit's
// letter is written to `strain` when the hand is considered at all.
bool suggestOwnSuitRebid(char& strain);
bool hasSideSuitStopper();  // A, Kx, Qxx or Jxxx in a suit other than the longest

// Shape tests.
bool twoOrMoreSingletons();
bool hasTwoOrMoreSingletons();  // the same answer
bool twoOrMoreVoids();
bool hasSingletonAce();
bool singletonHonourNotAce();  // the first singleton is the king, queen or jack
bool usefulSingleton();        // a singleton that is no bare king, queen or jack
bool twoSingletonHonours();
bool otherSingletonHonour();
bool hasLowSingletonInTheirSuit(bool aceToo);
bool hasThreeCardOtherMajor();  // three cards in the major the opponents have not bid
bool hasSupportForUnbidSuits();  // take-out shape, or a strong balanced hand

// Support value.
std::int32_t handSupportValue();  // high-card points plus shortness and length for a fit
void storeSuitQualityForSeat();  // handSupportValue into the acting seat's seatSuitQuality
// For an equal two-suiter whose suit to show is also our six-card last-bid suit, adds one to
// `count`; `suit` ends as the index of `strain`.
void twoSuiterSixCardBonus(char strain, std::int32_t& suit, std::int32_t& count);
