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

// A side suit the seat is void in (with two trumps) where partner's honour is beaten by a card
// played.
bool pickRuffSuitPartnerHonourBeaten();

// In every suit partner is void, or holds the queen second with the king out.
bool partnerQueenSecondOrVoidEverywhere();
