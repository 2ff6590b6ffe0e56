// The small routines the contested and competitive calls share: a pass that says "no bid made",
// raises of our side's suit to a level the auction chooses, and a few suit choices.
#pragma once

#include <cstdint>

// The acting seat passes and marks that no bid was made (keepContractMark). A seat whose
// left-hand opponent has not passed since, and whose side's last bid was partner's, is marked
// a passed hand first.
void passWithKeepMark();

// A major to show over their last bid: over spades 'h' with hearts as long as their suit,
// else '0'; over anything else their own strain when spades are shorter than it, else 's'.
char majorOverTheirSuit();

// Bids our side's last-called strain again, one or two levels up for a jump, at game, at the
// five level for a slam try or a long minor at the Advanced level, or at the cheapest level;
// the strain bid is left in `strain`.
void raiseOurCallSuit(bool jump, bool game, bool slam, char& strain);

// The first suit of exactly four cards, in the order spades, hearts, diamonds, clubs; 'b' none.
char firstFourCardSuit();

// Bids `strain` at a level set by our fit (`length`), the vulnerability and whether the
// opponents have a recorded call: six with seven cards, five in a minor, four in a major.
void competitiveRaiseByLength(std::int32_t length, char strain);

// Over their major, the other major when it is at least as long as each minor; 'b' otherwise.
char otherMajorOverTheirMajor();

// The first suit other than their highest-bid one (spades, hearts, clubs, diamonds) dealt five
// or more cards with the king second and a third card below the jack; 0 when none.
std::int32_t kingSecondSuitOutsideTheirs();
