// Tests and picks on the opening leader's holdings (curSeat's cards, or the hand under
// evaluation where said), and the trump lead and the lead from two equal long suits that
// several lead rules share. A pick answers in chosenSuit and returns true.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// A side suit headed by ace-king, or by three cards in sequence from the ten or better.
bool holdsSafeSideSequence();

// Every suit other than trumps is headed by the jack or better.
bool threeSideSuitsHeadedByJack();

// Partner's first bid named a suit where the leader holds a doubleton headed by the jack or
// lower, and the leader holds a trump: chosenSuit := that suit.
bool partnersSuitIsDoubletonWithTrump();

// The leader's strictly longest suit is the only suit nobody named in the auction.
bool longestSuitIsOnlyUnbidSuit();

// The played cards hold the card of that rank (of that suit; any suit for 0) played by seat.
bool cardPlayedBySeat(std::int32_t rank, std::int32_t suit, std::int32_t seat);

// The first unlisted suit of four or more headed by the queen or better with an interior
// sequence (A-Q-J, K-J-T, Q-T-9 and longer): chosenSuit := it.
bool findInteriorSequenceSuit();

// The card to lead from trumps: chosenSuit := the trump suit; the top of J-T or T-9, else
// the second trump.
void chooseTrumpLeadCard();

// A trump lead from ace-small, ace- or king-small-small, or ace-king-small: the ace, the
// lowest, or the king (planning to keep drawing trumps). The flag is cleared first.
void chooseTrumpLeadFromHonours(Flag& decided);

// Two equal long suits (five or more each): the fourth card of the suit the opponents'
// Stayman or the honours make the better lead; the top of a sequence instead. The lead is
// chosenSuit and curCardIndex; the flag is cleared first.
void chooseLeadFromEqualLongSuits(Flag& decided);

// The opponents named one suit in their first call and again in call D, not their highest
// suit, and the leader was dealt five or more of it: chosenSuit := that suit and the lead in
// it asks for another suit (a suit-preference card, else the lowest or the top). True when a
// card is chosen; the card is at the cursor.
bool leadFromRebidSuitWithSignal();
