// The tests of the declaring side's trump planning and side-card choice: finesse positions,
// ruffing suits, and whether the trump honours lie where the plan needs them. The seat is
// curSeat, partner its partner; suits are tried spades, hearts, clubs, diamonds and curSuit is
// kept unless a test says otherwise.
#pragma once

// Of the suits other than trumps and chosenSuit, the seat is void in exactly two.
bool voidInBothOtherSuits();

// Eight trumps, the ace and then the ten fallen, king out with queen and jack ours, and the
// ten fell second or fourth to the last trick.
bool trumpTenFellLastTrick();

// A side suit the seat is void in, holding two trumps or more, where partner's top card, the
// jack or higher, is below the highest card played and the second card played is not the one
// just above it: chosenSuit := it. The trump plan asks it before its slam finesse and its
// unblocking queen; partner's ten is no honour here.
bool pickRuffSuitPartnerHonourBeaten();

// In every suit partner is void, or holds the queen second with the king out.
bool partnerQueenSecondOrVoidEverywhere();
