// Helpers of the competitive and preference rules.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// The side suit with the most high-card points among the three outside the opponents' last-bid
// suit, by a fixed order on ties.
char strongestSuitOutsideTheirBid();

// Over an opponent's pre-empt: a double, a suit at the cheapest level (with the Consult Manual
// alert), or no call (keepContractMark); decided := 1 in every case.
void overcallOpponentsPreempt(Flag& decided, char& strain);
// A bid in the hand's own long suit one or two levels up, a jump marked as such.
void jumpInOwnLongSuit(Flag& decided, char& strain);
// A double over the opponents' two-level opening, or the overcall-or-double rules; the first
// argument is not read.
void doubleOverOpponentsTwoBid(char unused, Flag& decided, char& strain);
// The strain to give preference to ('t' notrump); a suit becomes the side's agreed suit.
char choosePreferenceStrain();
// The hand under evaluation holds an ace in a suit other than `suit`.
bool hasAceOutsideSuit(std::int32_t suit);
// The double stands only with an ace outside the suit it asks for; otherwise its traces go.
bool keepLeadDirectingDouble();
// The suit of a lead-directing double: the first suit dummy's seat named that the hand holds
// five to the nine or better; 0 for none.
std::int32_t suitForLeadDirectingDouble();
// A lead-directing double of that suit: its first half recorded and the suit noted for the lead.
bool leadDirectingDoubleOfTheirSuit();
