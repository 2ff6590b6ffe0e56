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

// The first side suit whose ace is not accounted for while the honours below it are.
bool pickSuitToDriveOutAce();
// In curSuit the king and queen (and the jack and ten as the play has gone) are accounted
// for, so only the ace stands against the suit.
bool honoursBelowAceAccounted();

// Top trumps standing: the first side suit of eight or more cards played, the seat's master,
// planned and dealt ace-king-queen to the side, partner void and no opponent shown out.
bool pickSolidSuitAfterEightPlayed();

// The suit of partner's side singleton, of which the seat holds none, is topped by the side.
bool chosenSuitVoidAndOursTop();

// Partner holds a side suit of which fewer than five cards are out, the last trick saw an
// opponent's queen second and the seat was dealt ace-jack-nine with king and ten out: a suit
// to cash or establish.
bool cashAfterQueenDropped();

// The first side suit of the seat's king over partner's queen-high holding, the ace unplayed,
// with the seat's trumps below partner's top trump: trumps first (chosenSuit := trumps), the
// king suit planned through partner.
bool planKingSuitThroughPartner();

// Beside a side suit the seat is void in and the side tops: the one suit the side tops
// without the seat's master, when exactly one other held suit is not topped.
bool pickSuitBesideVoidWinners();

// Ace-queen over partner's jack-x in the suit of the seat's two-suiter: the finesse suit.
bool pickAceQueenFinesseSuit();

// A side suit of honours in both hands, short (five with the jack among the top three, or
// three), holding ace, king and queen.
bool pickSuitWithTopHonoursShort();
// The jack is among the top three cards of the seat or of partner in curSuit.
bool jackAmongTopThree();

// The seat's ace-queen-small over partner's small doubleton, king and jack out.
bool findAceQueenSuitOverLowPartner();

