// Two small tests of the declaring side's plan-memo rules.
#pragma once

// Every trump is located and the plan memo's suit (planMemoB) is curSuit.
bool planMemoBSuitIsCurrent();

// The first side suit (spades, hearts, clubs, diamonds) in which partner's top three cards are
// the ace, the queen and the ten or nine, and the seat's top card is the eight or lower (but a
// card): chosenSuit := it, true. False leaves chosenSuit alone.
bool findSuitPartnerAceQueenTen();
