// Small response tests and call helpers that other bidding stages share.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// The jump raise of partner's minor to the three level; sets decided and markFlag.
void minorJumpRaise(Flag& decided, Flag& markFlag, char& responseStrain);

// Our side's last bid and saved calls between them name all four suits.
bool ourSideNamedAllSuits();
// The queen among the top three cards of the higher of two long suits, or of the other long
// suit beside a six-card one.
bool queenInLongSuits();
// Partner, holding the side's seat mark, jumped to three over their one-level opening.
bool partnerJumpOvercalledAtThree();
// High-card points (ace 4 ... jack 1) among the first four cards of the suit (1..4); 0 out of
// range.
std::int32_t suitTopHonourPoints(std::int32_t suit);
// Our side's suit and the longest suit hold more honour points than the other two suits.
bool honoursInOurSuits();
// The opponents' last bid is a single jump over our side's last bid, or ours over theirs.
bool theirBidIsSingleJump();
bool ourBidIsSingleJump();
// A lead-directing double, or a raise in place of it, with a good suit of our side's.
void supportOrLeadDirectingDouble(Flag& supportMark, Flag& doubleMade, Flag& raiseMade,
                                  char& responseStrain);
