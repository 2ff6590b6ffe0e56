// Suit questions of the declaring side that the lead-play driver and the declarer modules ask
// as conditions of their rules: cross-ruffs, finesse plans, the suit to knock the ace out of
// and a few holdings opposite partner. Each works for the seat under the cursor (curSeat) and
// its partner, names its suit in chosenSuit when it answers true, and leaves curSuit and
// curSeat as it found them. None chooses a card.
#pragma once

#include "engine/core/types.h"

// Beside the seat's bare A-K-Q suit, an untouched seven-card suit headed by partner's A-Q
// opposite the seat's low three (the king out): declarerPlayNoteFlag set.
bool findPartnerAceQueenSuit();
// A long suit of the seat's facing partner's singleton and another the other way round, both
// untouched and without our master sequence: the last such suit of the seat's.
bool findCrossRuffSuits();
// The seat's A-10 third or longer opposite partner's ten-high four, king and queen out: the
// last such suit is planned from partner's hand, and the trump suit is answered (trumps first).
bool planDoubleFinesseSuit();
// The right-hand opponent has marked a (b when a is trumps), and the seat's second card, nine
// or better, stands over partner's void in a suit mostly played: that suit is named.
bool chooseSuitAfterRhoMark(Suit a, Suit b);
// A suit to ruff in partner's hand with another to ruff in the seat's, or beside the seat's
// singleton: the cross-ruff starts in it.
bool startCrossRuffSuit();
// Partner holds the last outstanding card of the remembered suit with the seat void, and the
// seat's only side suit is not ours from the top: the side suit is left in chosenSuit.
bool memoSuitLastCardTest();
// The seat's master, two or more, in the suit of our ace beside partner's singleton, not all
// winners yet, the suit still safe to play.
bool masterOppositePartnerSingletonTest();
// The first untouched side suit of the seat's dealt four, six between the hands, with the
// king, queen and jack ours or played and only the ace out: noted as the chosen suit.
bool findSuitToKnockOutAce();
