// Voids and ruffs: in which side suit (a suit other than trumps; in notrump every suit) the
// seat under the cursor (curSeat) or its partner is void, whether partner can ruff a suit the
// seat leads, and which card to lead for the ruff. Pickers try spades, hearts, clubs, diamonds
// and answer in chosenSuit; curSeat and curSuit are kept unless said.
#pragma once

#include <cstdint>

// The first side suit partner is void in while curSeat holds it.
bool pickSuitPartnerIsVoidIn();

// The first side suit in which curSeat holds no card, left in chosenSuit; false when none.
bool pickSideSuitSeatIsVoidIn();

// Trying diamonds, clubs, hearts, spades (side suits only), the first suit in which the dummy
// holds cards headed by the ten or lower and curSeat holds cards; 0 when none.
std::int32_t findDummyLongLowSuit();

// curSeat (its partner with usePartner) is void in two side suits; with pick the first of them
// goes to chosenSuit.
bool countOrPickVoidSideSuits(bool usePartner, bool pick);
// A side suit curSeat is void in while it holds a trump and partner holds the suit.
bool findVoidForRuff();
// A side suit of partner's singleton (not the king) with a trump beside it, under curSeat's ace.
bool findSuitPartnerSingletonAce();
// A side suit of partner's singleton with a trump beside it, curSeat holding three or more
// headed by the nine or lower, the side holding the top cards.
bool findSuitPartnerSingletonTop();
// In a trump contract: a suit curSeat holds without a guarded top honour, in which partner is
// void and holds a trump; 0 when none.
std::int32_t findSuitPartnerVoidWithTrumps();
// Dummy still holds a trump (false in notrump).
bool dummyHasTrumps();
// Partner holds no card of chosenSuit.
bool partnerVoidInChosen();
// Partner of curSeat is void in curSuit and holds a trump. Leaves curSeat acting (bidderSeat
// := curSeat, its hand recounted).
bool seatCanRuffCurrentSuit();
// A suit for partner to ruff, with the card to lead in chosenCardIndex (the lowest, never a bare
// ace while trumps are out). On failure chosenSuit := the suit current on entry.
bool findSuitToGiveRuff();
// curSeat can give up its side-suit control for ruffs: exactly three side suits without its
// master (a solid holding with partner's length aside). Leaves curCardIndex on its lowest trump.
bool trumpCountPlan();
