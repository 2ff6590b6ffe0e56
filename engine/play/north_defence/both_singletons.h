// A side suit in which both hands of the partnership are down to one card.
#pragma once

// The first suit other than trumps in which curSeat and its partner each hold exactly one card
// and the pair do not hold its master sequence: chosenSuit := it, true. curSuit is kept.
bool pickSuitBothSingletons();
