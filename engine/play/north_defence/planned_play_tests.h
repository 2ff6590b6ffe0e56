// Suit tests of the declaring side's planned play.
#pragma once

// The last suit in which curSeat holds the master while partner is void is noted; then, when
// some suit without our master sequence has partner holding one card or none and the seat
// holding cards, chosenSuit := the noted master suit, true. curSuit is left where the second
// search stopped.
bool leadToPartnerVoidMaster();
