// Small tests of a defender's holding against the trick and dummy: partner's honour lead that
// won, a suit run out or a queen led over jack-ten, and a king under dummy's ace-jack.
#pragma once

#include <cstdint>

// Partner made the opening lead in the suit led, that card and the last trick's winner were
// both the king or ace, and curSeat's top card of curSuit is below the king.
bool partnerLedTopHonourIHoldNone();

// curSeat's, dummy's and the played cards of curSuit make all thirteen; or the queen was led
// and curSeat's top two cards are the jack and the ten.
bool suitExhaustedOrQueenLedOverJackTen();

// The first side suit other than curSuit in which dummy holds the ace with the jack or better
// second and curSeat holds the king on top: chosenSuit := it; 0 for none (chosenSuit kept).
std::int32_t findSuitKingUnderDummyAce();
