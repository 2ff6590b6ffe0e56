// Rule sets of the later auction: a passed hand's answers to partner's one-level opening
// (2NT, the Drury 2C, fit-showing jump shifts), and the continuations of auctions that began
// at the two level (a strong 2C start, a 2D reply). Each hands back decided, a refused flag
// (the rule declines the situation) and a strain, usually with newBidLevel; the caller bids.
#pragma once

#include "engine/core/types.h"

// Our last bid's major is weak: not headed by the ace or king with the nine or better second
// (or the eight and seven next). True for a minor or notrump.
bool ourMajorLacksQuality();
// The hand holds the jack or better in the suit partner's step asks about.
bool askedSuitHasHonour();

void ruleAfterOneLevelOpening(Flag& decided, char& strain);
void twoClubSequenceRebidRules(Flag& decided, Flag& refused, char& strain);
void laterCallRulesAfterTwoLevelStart(Flag& decided, Flag& refused, char& strain);
void continuationRulesAfterTwoClubStart(Flag& decided, Flag& refused, char& strain);
void repeatSuitAfterTwoDiamondReply(Flag& decided, Flag& refused, char& strain);
