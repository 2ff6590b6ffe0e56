// Holding tests that dummy's play asks with dummy as curSeat and declarer as its partner, in
// curSuit; curSuit is put back.
#pragma once

#include <cstdint>

// Declarer lacks a card at dummy's count of curSuit, cashing dummy's cards there would make
// the contract, and declarer's top card there is the nine or lower (or he is void).
bool declarerShortBelowTen();

// Seen from declarer: the side has a trump plan, declarer's third trump is the queen, and the
// two long suits are trumps and a side suit where declarer holds the master whose honours,
// with two or more cards there, do not all win.
bool declarerSideSuitNeedsCare();
