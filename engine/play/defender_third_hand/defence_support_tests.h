// Small questions of the defender's third-hand rules about dummy's holding against ours: a
// quiet side suit to discard from, dummy's master just above our cards, dummy's guarded king
// after a ten lead, our long tenace over dummy, a queen-ten over dummy's small cards, and
// whether declarer passed at the start. Each works on curSeat (the defender) and curSuit.
#pragma once

// Diamonds, clubs, hearts, spades: the first side suit nobody has played and nobody has bid, in
// which dummy holds three or more headed by the ten or lower and we three or more headed by
// the nine or lower; chosenSuit.
bool findQuietSideSuit();

// Dummy holds the master of curSuit above the winning card, and our top card is just below it
// with our top or second card just above the winning card, or our top card is three above the
// winning card with one of the two cards between them played.
bool dummyMasterJustAboveUs();

// The opening lead was a ten and, in some side suit other than the one our side bid last,
// dummy holds the king on top of a card the jack or lower while our top card is the jack or
// lower.
bool dummyKingGuardedAfterTenLead();

// The opening-lead rule over the opponents' bids does not apply, the opponents have bid a
// strain, we hold sixteen points or more and curSuit is our dealt long suit of six or more, in
// which our second card is two below our top and dummy's top card is below our third.
bool longSuitTenaceOverDummy();

// Spades, hearts, clubs, diamonds: the first side suit nobody has bid in which we hold the
// queen and ten on top of a third card and dummy three or more headed by the nine or lower:
// noted as the defence plan for our seat.
bool planQueenTenOverDummy();

// Declarer (dummy's partner) passed at the first opportunity. curSeat and bidderSeat restored.
bool declarerIsPassedHand();

// Dummy holds the master of curSuit and our top card is one below dummy's top card, or two below
// it with the card between them played. curSeat restored.
bool dummyMasterJustAboveOurTop();
