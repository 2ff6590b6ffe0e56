// The tests of the declaring side's trump planning and side-card choice: finesse positions,
// ruffing suits, and whether the trump honours lie where the plan needs them. The seat is
// curSeat, partner its partner; suits are tried spades, hearts, clubs, diamonds and curSuit is
// kept unless a test says otherwise.
#pragma once

// Of the suits other than trumps and chosenSuit, the seat is void in exactly two.
bool voidInBothOtherSuits();

// In curSuit the two hands' top cards touch, or are one apart with the card between played.
bool topCardsTouchWithPlayed();

// A long suit partner is void in, headed by the seat's honours, not planned, with partner's
// five trumps to ruff.
bool pickLongSuitPartnerVoidLongTrumps();

// A side suit (not chosenSuit) partner is void in, the seat's two or more without the master,
// one card at most out: chosen, noted and planned from the seat.
bool planRuffSuitNearlyCounted();

// In every suit partner is void, or holds the queen second with the king out.
bool partnerQueenSecondOrVoidEverywhere();

// Exactly two trumps of the jack or higher among the top four of the two hands.
bool twoTrumpHonoursBetweenHands();
