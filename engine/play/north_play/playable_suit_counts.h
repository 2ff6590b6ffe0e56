// Counts of the suits the opponents can attack: the suits where the side lacks the top cards
// once its one suit to cash is set aside, and whether three open suits threaten the contract.
#pragma once

#include <cstdint>

// With b the suit that findSuitToCashOrEstablish finds: the seat holds b and each other suit is
// void in its hand or without the side's top cards (and partner has no trump to ruff with).
bool onlyCashSuitHasTops();

// The same count, skipping suits where the seat and partner hold interleaved top cards, and
// stopping when curSuit's tops interleave the other way round. `count` receives the count;
// true when it is 3.
bool countPlayableSuits(std::int32_t& count);

// In suit b the seat's and partner's top cards interleave (seat, partner, seat) with partner
// holding a second card. Otherwise, when in curSuit partner's top card is one above the seat's
// and both hold a second card, `out` is set; the answer is false.
bool interleavedTopsTest(std::int32_t suit, bool& out);

// The seat's first side singleton is the one suit whose top cards the side holds: chosenSuit
// := it, true.
bool singletonIsOnlySuitWithTops();

// Fewer than two suits with the ace out in which the side has no second stopper.
bool fewerThanTwoUnstoppedSuits();

// Three or more suits without a master sequence, and the opponents would set the contract
// with four tricks, or three with at most one suit stopped only once.
bool opponentsThreatenThreeOpenSuits();
