// Holding patterns of the seat under the cursor (curSeat) and its partner that the second
// declarer module, and a few rules of the first, ask as conditions. Each scans the suits
// (spades, hearts, clubs, diamonds), names the first suit that fits in chosenSuit and answers
// true; curSuit and curSeat are as they were. None chooses a card.
#pragma once

#include "engine/core/types.h"

// Partner's king-queen on top of dummy's longest suit, untouched, the seat short in the
// opponents' suit; tried in the suit choosePlaySuit answers, then the seat's first singleton.
bool findPartnerKingQueenLongSuit();
// The seat's ace doubleton with a small card opposite partner's queen fourth or longer.
bool findAceDoubletonOppositeQueen();
// Seven or more between the hands, partner's top card and the seat's second card each the
// jack or better but not the king.
bool findSevenCardSuitWithMiddleCards();
// Three or four dealt between the hands, both hands queen-high or better, the ace out, and a
// suit partner can win.
bool findShortSuitMissingAce();
// Partner's ace in a short suit of five or fewer dealt between the hands, the jack or better
// second in a hand, the king out, and partner without another side master.
bool findPartnerAceShortSuitKingOut();
// The seat's dealt J-10-x, untouched, opposite partner's singleton honour, with another suit
// to run.
bool findJackTenOppositeSingletonHonour();
// Seven or more dealt between the hands with our dealt ace and king, partner shorter.
bool findLongSuitWithDealtAceKing();
// A short suit of our dealt ace, king and queen that partner is void in, its honours run after
// a trump honour trick or nearly played out.
bool findSuitAfterTrumpHonourTrick();
// The seat's dealt K-second four-card suit, untouched, opposite partner's ten-high doubleton.
bool findDealtAceKingSuitOppositeDoubleton();
// No planned suit, and the seat's singleton faces partner's ace-jack five or longer.
bool findSingletonOppositeAceJack();
