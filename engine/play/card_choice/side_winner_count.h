// Whether the side would make its contract by cashing its sure winners now: the tricks the
// masters and long cards of both hands of curSeat's side take, suit by suit.
#pragma once

#include <cstdint>

// The side's winners, counted from partner's hand and then from curSeat's, with `extra` more
// tricks make the contract. curSeat, bidderSeat and curSuit are restored (the acting hand is
// recounted).
bool countWinnersWithPartner(std::int32_t extra);

// Following to a trick partner is winning by plan, or before partner has played while the side
// holds the top cards of the suit led: the side's winners with one more trick make the
// contract. curSuit is kept.
bool partnerWinningTrickWithWinners();
