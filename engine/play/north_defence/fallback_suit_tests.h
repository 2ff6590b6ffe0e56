// Suit tests of the declaring side's fallback and establishment rules: partner's king with the
// ace unseen, a suit partner can ruff while the seat's touching honours are beaten, an A-K
// doubleton opposite partner's long queen, and a finesse suit under partner's ace. Each
// answers the first side suit, spades, hearts, clubs, diamonds, in chosenSuit.
#pragma once

// Partner's top card is the king, curSeat holds the suit queen-high or lower, and the highest
// card played is not the ace.
bool findSuitPartnerKingAceUnplayed();

// Partner holds two or more trumps and is void; curSeat's top two cards touch, the top one the
// jack or higher; the highest played card is above the seat's top card and the second-highest
// played card is not the one just above it. Also planSuit := the suit, planSeat := curSeat.
bool planRuffSuitSeatHonoursBeaten();

// A side suit with no card played: curSeat's A-K doubleton (exactly two, the king second)
// opposite partner's four or more headed by the queen. Also planSuit := it, planSeat := curSeat.
bool planAceKingDoubletonOppositeQueen();

// A side suit with no card played: curSeat's four or more, jack-high or lower with the eight or
// better second, under partner's four or more headed by the ace with the nine, ten or jack
// second.
bool pickFinesseSuitOppositeAce();
