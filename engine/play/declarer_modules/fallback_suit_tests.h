// The suit questions of the declaring side's fallback module: long suits missing the ace,
// honour holdings opposite partner's length or singleton, and the trump lead ahead of
// partner's ace-king. Each works for the seat under the cursor (curSeat) and its partner; a
// test that answers a suit writes it to chosenSuit; curSuit and curSeat are put back.
#pragma once

#include "engine/core/types.h"

// An untouched side suit of five or fewer between the hands of which our side was dealt the
// ace, king and queen: chosenSuit and chosenSuitMemo.
bool findUnplayedSideSuitWithAceKingQueen();
// An untouched seven-card side suit of the seat's dealt three, the ace out and the king,
// queen, jack and the ten or nine ours or played. Nothing is written.
bool hasSevenCardSuitMissingAce();
// An untouched five-card side suit headed by partner's ace, king and queen, the seat with two
// or more nine-high cards.
bool findFiveCardSuitPartnerAceKingQueen();
// An untouched side suit of the seat's three or more eight-high or better, partner's fourth
// card the eight or better, ace and king out.
bool findSuitMissingAceKingWithLength();
// An untouched seven-card side suit headed by partner's king with a low second: planned for
// the seat (playMemoI too).
bool findSevenCardSuitPartnerKingSecond();
// The seat's singleton queen or better opposite partner's five or more with the queen or
// better second.
bool findSingletonHonourOppositeLongSuit();
// Any suit, trumps too: the seat's singleton ace in a planned eight-card suit of ours from the
// top, safe to lead.
bool findSingletonAceOppositeLongSuit();
// A planned side suit of our dealt ace, king and queen where the seat's short honours block
// partner: answered (chosenSuit) only when no other suit cashes and the side holds the top
// trumps; chosenSuit 0 when no suit fits.
bool findShortHonoursUnblockSuit();
// A six-card side suit of the seat's dealt three, at most one card played, the ace out and the
// king, queen and jack ours or played: chosenSuit and chosenSuitMemo, playRuleFlagB cleared.
bool findSixCardSuitMissingAce();
// Partner's singleton side suit longer between the hands than a suit the seat is void in under
// partner's king second: that suit remembered, the trump suit answered.
bool pickTrumpAheadOfPartnerAceKing();
// The last side suit with the ace out, five or six between the hands, and the king, queen,
// jack and ten ours.
bool findSideSuitWithKingQueenJackTen();
