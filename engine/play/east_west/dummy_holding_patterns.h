// Fixed holding patterns of the seat (curSeat), its partner and dummy in one suit (curSuit
// unless said otherwise) that the East-West defender and dummy rules recognise: tenaces over
// dummy's honours, touching honours split between the hands, a doubleton king with the ace out.
#pragma once

#include "engine/core/types.h"

// A side suit, not the current one nor one the opponents named, where the seat holds exactly
// A-Q-J-x over dummy's K-x-x.
bool sideSuitAceQueenJackOverDummyKing();
// A side suit headed by the ace-king (chosenSuit) that dummy cannot ruff at once.
bool aceKingSuitOutsideDummyRuff();
// Dummy controls curSuit: a guarded king; or, in a trump contract, a singleton with five or
// more trumps unless the seat was dealt K-x there (the king on top with a second card), or a
// singleton with three or more trumps when the seat heads a side suit with the ace-king that
// dummy cannot ruff at once. The defence asks it under partner's winning ace.
bool dummyControlsSuit();
// A-J-9 over dummy's Q-10.
bool aceJackNineOverDummyQueenTen();
// In the suit led (curSuit kept): A-Q-9 or A-Q-10 with three cards out, nothing above the
// jack played nor held by partner.
bool aceQueenFinesseLed();
// Dummy's top run, filled by played cards of the ten and above, ends just above the seat's
// second card.
bool dummyRunEndsAboveSeatSecond();
// The side's top cards touch across the hands: the seat's or partner's top card is the master
// and partner's top card sits just below the seat's.
bool touchingTopsWithMaster();
// The seat's top card of curSuit is guarded against the cards above it: the king with two more
// cards, the queen with three more (two when the king or ace is played), the jack with four
// more (fewer once the queen or higher is played).
bool holdingGuardsSuit();
// K-x with the ace neither with partner nor played.
bool kingDoubletonAceOut();
// The seat's second card sits just below the third card played, three or more held.
bool secondCardBelowPlayedHonours();
// The seat's lowest card sits below the side's joint touching run without being its end.
bool lowestCardBelowJointSequence();
// Partner holds the card just below the seat's card in slot k: rank := that seat card.
bool partnerHoldsCardBelow(int k, Rank& rank);
// Whether the played cards from the top run down so that w ends the run at slot k.
bool playedRunMatches(int k, Rank v, Rank w);
// Both hands hold the queen or higher in the planned suit (planSuitCount).
bool bothHighInPlanSuit();
// A-Q over dummy's king; A-J over dummy's K-Q.
bool aceQueenOverDummyKing();
bool aceJackOverDummyKingQueen();
// The seat's touching run from the top ends just above partner's top card, partner holding two
// or more.
bool seatSequenceReachesPartner();
