// Records of the trick being won: which seat is winning in which suit (the plan memos), and
// the holding patterns of the winner's side in the suit led that the later rules rely on.
// The winner is the seat of trickWinningCard, the winning suit and the card to beat its suit
// and rank.
#pragma once

#include <cstdint>

// When planMemoB holds a suit other than planMemoA's, planMemoB moves into planMemoA (with
// the winner, the winning suit and the flag); then planMemoB := winner, winning suit, flag.
void recordTrickWinnerSuit(bool flag);
// The partner of the seat winning the trick; East (2) when no seat, or a stray seat number,
// is winning.
std::int32_t partnerOfTrickWinner();
// The trick is being won by the side opposite the partner of planMemoB's seat; false when
// that seat is not 1..4.
bool trickWonAgainstMemoSide();

// Holding patterns in the suit led (each false unless the winning suit is the suit led):
// K second in the winner's or partner's hand over a winning jack or lower.
bool winnerSideKingSecondPattern();
// The partner's king (without the queen) over a winning jack.
bool winnerSideQueenJackPattern();
// The winner's ace with the partner's jack over a winning eight, the king played.
bool winnerSideAceJackPattern();
// The side's ace over a winning queen or lower, the king not with the side's second cards.
bool winnerSideHonourOverlap();
// The winner's king covering the queen and ace still out, over a middle card.
bool winnerKingSecondCovers();
