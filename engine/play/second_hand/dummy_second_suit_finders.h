// The suit finders dummy's second-hand rules ask about the other suits: the seat is curSeat,
// its partner declarer. Suits are tried spades, hearts, clubs, diamonds; a finder that answers
// a suit puts it in chosenSuit. curSuit is restored unless a finder says otherwise.
#pragma once

namespace dummy_second {

// Among the seat's top five and partner's top five cards of curSuit, exactly five are the nine
// or higher.
bool sideHoldsFiveHighCardsInSuit();

// Another side suit, where partner holds two cards at most, with five cards of nine or higher
// between the hands.
bool otherSuitWithFiveHighCards();

// Trumps still out, the left-hand opponent bid last and another suit holds the side's master:
// the noted suit choice (chosenSuitMemo and its flag) is dropped.
bool masterSuitWhileTrumpsOut();

// Another side suit where the seat holds three cards headed by the ten or lower and partner
// the ace-queen on top.
bool pickSuitPartnerAceQueenOppositeThree();

// A side suit not yet played, the seat's three or more without the ace opposite partner's five
// or more with the queen second and no ace on top.
bool pickSuitPartnerLongQueenSecond();

// A suit not yet played where partner holds the ace and a ten or better alone, the seat's
// third card the nine and the king out.
bool pickSuitPartnerAceDoubletonKingOut();

// A suit of partner's queen-jack third opposite the seat's four headed by the ace.
bool pickSuitQueenJackOppositeAce();

// A side suit of partner's ace-king doubleton opposite the seat's three or more headed by the
// queen or better.
bool pickSuitPartnerAceKingDoubleton();

}  // namespace dummy_second
