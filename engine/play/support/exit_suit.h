// Whether the seat on lead (curSeat) should go on in a suit or give up the lead: the exit-suit
// picker and the entry and blocking tests it is built from.
#pragma once

#include <cstdint>

// The suit to play in chosenSuit and true, or false to give up the lead. With the flag a
// singleton trump of the seat also counts as giving up the lead. curSuit is put back.
bool pickSuitForExit(bool countSingletonTrump);
// The plan suit and the exit suit differ (at a card index 2 to 13).
bool exitSuitDiffersFromCurrent();
// The seat's first master suit (chosenSuit), when another suit gives an entry.
bool masterAndPartnerEntry();
// The suit (equal to curSuit) gives the partnership an entry.
bool suitGivesEntry(std::int32_t suit);
// Partner's top card sits between the seat's top two cards, and partner holds a second card.
bool topCardsInterleaved(std::int32_t suit);
// An opponent's trump beats the seat's top trump at the seat's trump count.
bool opponentTrumpsOverOurTop();
// The seat's top trump is below partner's lowest trump.
bool seatTrumpsBelowPartnerLowest();
// Some suit other than x can be cashed by the partnership.
bool otherSuitCashable(std::int32_t x);
// The blocking test of the picker; may move curSuit to a or b and set the out-flag.
bool exitSuitBlockTest(std::int32_t a, std::int32_t b, bool& out);
// curSuit := a (left there); the suit is short, headed by a dealt third-card queen, or
// planned.
bool exitSuitShortOrPlanned(std::int32_t a);
