// The last rule set of the opening lead, on the leader's own holdings: long suits, honour
// sequences, unbid suits, short suits for ruffs, aces and trump leads, with a few tests of
// the auction.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/types.h"

// Chooses the lead (curSuit, curCardIndex), sets the flag and records the card; when no rule
// chooses, sets logicErrorFlag and records nothing.
void chooseLeadDefaultRules(Flag& decided);

// The contract is a minor (clubs only in ACOL) and the auction listed a major or nothing
// second and the same suit third and fourth.
bool minorContractAuctionPattern();

// After the opponents bid and rebid a side suit: the fourth card of the first side suit of
// four or more headed by the ten or lower, kept as the defence's plan.
bool leadFourthBestAfterTheirSuitRebid();

// The first suit (spades, hearts, diamonds, clubs) nobody bid that the leader holds; 0 none.
std::int32_t firstUnbidSuitHeld();

// The card to lead from suit s of an equal pair, by its holding (the top of a sequence, the
// second of an interior one, the fourth); touching top cards over the jack give the second
// card when touchingJackGivesSecond.
int equalPairLeadCard(std::int32_t s, bool touchingJackGivesSecond);

// After the fourth card of suit s of the pair: the top of a touching major instead of a minor
// from K-J or Q-T, or the pair's major after the opponents' Stayman (its fourth card).
void switchAfterEqualPairFourth(std::int32_t s, const std::string& pair, Flag& decided);
