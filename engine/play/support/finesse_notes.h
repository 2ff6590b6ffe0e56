// Finesse notes taken at the start of a notrump play: for each suit, which hand of the side
// should lead toward the other's A-Q (or a similar tenace), noted in seatSuitPlayMemo for the
// hand that leads.
#pragma once

#include <cstdint>

// curSeat's seatSuitPlayMemo entry for curSuit := curSuit.
void noteSuitPlayMemo();

// The acting hand's count of curSuit (the dummy's when the dummy acts) is n > 0 and the
// partner of curSeat holds fewer than n cards of it.
bool partnerLacksCardAtCount();

// In curSuit, curSeat or its partner holds the queen among its top three cards, or the queen
// is among the three highest cards played and curSeat's second card is the jack.
bool queenWithSideOrPlayed();

// The finesse holdings of curSuit between curSeat and its partner (A-Q opposite small, A-Q-x
// opposite J-x, K-J style tenaces once playMemoSuitC is set); curSeat ends at the given seat.
void noteFinesseHolding(std::int32_t seat);

// For each suit, the lead toward the tenace by the lengths of the acting hand and the dummy;
// curSeat and curSuit are kept.
void noteFinesseHoldingsAtStart();
