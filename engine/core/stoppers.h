// Stoppers in the hand under evaluation, and the marks of the suits already named naturally
// in the auction (suitBidInAuction, kept spades, hearts, diamonds, clubs), with the tests built
// on them. Suit arguments and results are suit numbers 1..4: spades, hearts, clubs, diamonds.
#pragma once

#include <cstdint>

// A, Kx, Qxx; a jack-headed suit never counts. False for a suit out of range.
bool suitStopper(std::int32_t suit);
// As suitStopper, and also Jxxx.
bool suitStopperWithJack(std::int32_t suit);
bool currentSuitStopped();  // suitStopperWithJack(curSuit)
// The suit of partner's last call stopped (A, Kx, Qxx or Jxxx); false when that call names no
// suit. curSuit is left as found.
bool partnerLastCallSuitStopped();
// Stopped suits, leaving out the suit of our last call unless includeOurSuit.
std::int32_t stoppedSuitCount(bool includeOurSuit);
std::int32_t countStoppedUnbidSuits();  // stopped suits not yet marked as bid
std::int32_t onlyUnbidSuitIndex();  // the one suit not yet marked; 0 unless exactly one

// Marks the suits both sides have named naturally in their recorded calls, telling the
// artificial calls (new minor forcing, the strong 2C and its waiting 2D, Stayman) apart by
// the convention switches. Marks are only ever added.
void markSuitsBidBySide();
// The suit (1..4) is marked as named in the auction; false out of range.
bool suitNamedInAuction(std::int32_t suit);
bool voidInUnbidSuit();  // refreshes the marks first
// An unbid suit held as a doubleton that plays badly in notrump: xx, Jx, AQ, KQ, KJ or QJ
// (AK, AJ, Ax, Kx and Qx do not count). Refreshes the marks first.
bool hasUnsafeDoubletonInUnbidSuit();

// The first suit (spades, hearts, clubs, diamonds) none of the auction's noted suits names and
// the hand stops; '0' for none. curSuit is left on the suit found (on diamonds when none).
char firstUnbidSuitWithStopper();
