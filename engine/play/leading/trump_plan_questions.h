// Questions the trump plan asks about the seat (curSeat), its partner and the trumps played:
// side suits that call for a trump or a ruff, and the shape of the trump suit itself. Suit
// finders answer the first suit (spades, hearts, clubs, diamonds) in chosenSuit and return true;
// curSuit is kept.
#pragma once

// A side suit headed by the seat's ace with the jack or higher second and a low third card, over
// partner's honour (the jack or higher) and a low second card, the king out.
bool findAceTenSuitOverPartnerHonour();
// A side suit with fewer than eight played in which the seat's singleton sits beside partner's
// winner (the ace, or next or next but one below the top run played), the side's top cards not
// all winners after the play.
bool findSingletonBesidePartnerWinner();
// The first suit of more than six dealt between the hands that partner is void in, the seat
// holding five or more headed by the king or ace with the ten or higher second (or the ten with
// the nine third), not planned for the side, partner holding five or more trumps.
bool findLongSuitPartnerVoid();
// In curSuit the seat's and partner's top cards are one apart, or two apart with the card between
// them played, when that card is the ten or higher.
bool topCardsTouchWithPartner();
// Trumps planned for the side, the king out, the seat's ace with the ten or higher second and
// partner's top trump the ten or higher.
bool trumpAceWithoutKing();
// The seat's only trump is low, and partner holds two or more of an unplanned side suit the seat
// is void in, fewer than nine played, the side's honours not all winners, no opponent out of it.
bool singletonLowTrumpWithVoid();
