// Holding tests of the declaring side's play: finessing positions, honour patterns in the trump
// suit, and the card counts that the suit choice reads.
#pragma once

#include <cstdint>

// In curSuit, the seat and partner hold a tenace worth finessing against one missing honour,
// with the suit short enough that the honour may be onside.
bool seatHoldsFinesseTenace();

// Partner's five-card queen-third suit (the counted longest suit), with dummy's singleton master
// in a side suit v of which the seat holds two cards and the trump plan on: true leaves curSuit
// at v; false puts it back.
bool partnerFiveCardQueenSuitTest();

// While nine or fewer trumps are held between the hands, the first suit where partner's second
// and third cards are the king and the jack (the seat two cards or more), nothing played and the
// queen out: true leaves curSuit there; false puts it back.
bool partnerKingJackThirdSuit();

// Neither hand holds the ace or king of trumps, one top trump has gone, and the side's queen,
// jack and nine or ten will take a trump trick.
bool trumpHonoursAfterOneTopPlayed();

// The seat's third trump is the nine, or partner's second the nine over the seat's eight third.
bool trumpNineThirdOrSecond();

// chosenCardIndex := the slot of the lowest card of the seat's touching run from its top card
// of curSuit (1 when the top two do not touch).
void chooseBottomOfTopSequence();

// Aces, kings and queens among the top three cards of each of the seat's suits (0 to 12).
std::int32_t countTopHonours();
