// Small questions of East-West's dummy play: a suit the side has flagged, honours that win in
// another suit, the contract made on partner's long suit, and trumps that sit over both
// opponents' trumps. The cursor is left as found; curSuit is put back.
#pragma once

#include <cstdint>

// The first suit flagged (seatSuitMarksF) for either seat of curSeat's side; 0 when none or
// curSeat is outside 1..4.
std::int32_t sideFlaggedSuit();

// In some suit other than curSuit the side's honours all win.
bool otherSuitHonoursAllWin();

// Partner's long side suit (beside trumps), run with the sure tricks, makes the contract.
bool contractMadeWithPartnerLongSuit();

// curSeat's trump at the slot (1 the highest) is above both opponents' trumps at that slot; an
// opponent shorter than that counts as rank 0. False when curSeat holds fewer trumps or is
// outside 1..4.
bool trumpAtSlotBeatsOpponents(std::int32_t slot);

// The opponents hold two trumps and curSeat's second trump beats each of theirs.
bool secondTrumpWinsWithTwoOut();

// Some side suit of at most five cards between curSeat and its partner, two or more in each
// hand, their top cards not both above the jack, has its ace out while the king or the queen
// is accounted for.
bool shortSideSuitMissingAce();

// The honour points (ace 4, king 3, queen 2, jack 1) of the cards played in the four suits.
std::int32_t ledSuitHonourPointsPlayed();

// curSeat holds the master of curSuit with its top two cards one or two ranks apart, the card
// between them (when there is one) not accounted for, and the card just below its second card
// held by partner or played.
bool dummyFinesseHonourTest();
