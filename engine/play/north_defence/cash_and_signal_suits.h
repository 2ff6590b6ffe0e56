// Two suit finders of a defender's switch: an ace to cash, and the suit partner's single
// remembered card asks for.
#pragma once

#include <cstdint>

// The first suit other than the excluded suit, defenceTarget and the suit of the last trick's
// winner, in which curSeat holds the ace on top and dummy a card; with trumps still out, no
// opponent may have shown out of it, and late in a trump contract dummy must hold a trump or
// the suit must not be all accounted for. chosenSuit := it; curSuit is kept.
bool findAceSuitToCash(std::int32_t excludedSuit);

// The first side suit, not their weak-two suit, in which partner has remembered one card
// that shows interest (the six or lower, or with reversed signals the seven to the jack).
// chosenSuit := it; curSeat and curSuit are kept.
bool pickSuitOfPartnerSignal();
