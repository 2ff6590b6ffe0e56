// The suit in which the seat to play (curSeat) and its partner hold a finessing or
// establishing position: the ace-queen over partner's low cards, a one-card gap below a
// master, or ace and king split between the hands with the jack second.
#pragma once

#include <cstdint>

// True with the suit left in curSuit; false leaves curSuit on diamonds, the last suit tried.
bool findFinesseSuit();

// The split ace-king position with the jack second in one hand (each hand three or more, the
// queen not the highest card played). Clears `stop`; on success sets `found` and `stop`, puts
// the suit in curSuit and answers true.
bool splitAceKingFinesseTest(std::int32_t suit, bool& found, bool& stop);
