// The tests behind the two-suited calls: whether the hand fits a Michaels cue bid of the
// opponents' suit (plain, or top and bottom under "myMichaels2HigherF"), whether its honours
// sit in its two long suits (for Michaels and the two-suited defences to 1NT), which second
// suit to name, and the mark of the seat that made a Michaels-type cue bid.
#pragma once

#include <cstdint>

// The hand fits a Michaels cue bid over the opponents' last-bid strain.
bool michaelsTwoHigherRule();
// The two long suits hold more (mode 0) or at least as many (mode 1) tens-or-better among
// their top five cards as the other two suits.
bool michaelsOrNtDefence(std::int32_t mode);
// A second suit to name (five cards headed by the jack or better, or the ten or better
// fourth), not our first suit nor our last bid's; 'b' none.
char chooseSuitByPattern();
// 1 with exactly four spades, else 2 with four hearts, 4 with four diamonds, else 3.
std::int32_t firstFourCardSuitIndex();
// Notes the acting seat as the Michaels bidder, with the alert when it is switched on.
void setBidderSeatLetter();
