// Suit tests of the notrump play offered to other play rules.
#pragma once

#include <cstdint>

// The side has planned the suit and the pair were dealt its ace, king and queen. curSuit kept.
bool plannedSuitWithDealtTopHonours(std::int32_t suit);
// In curSuit: curSeat's second card is the queen with three or more, partner's second card the
// nine with five or more, and neither the ace nor the jack is accounted for.
bool seatQueenSecondPartnerNineSecond();
// With chosenSuit as reference: the first suit marked in bestSuitMarks (spades, hearts,
// diamonds, clubs; chosenSuit skipped) that curSeat holds not headed by the ace, partner's top
// card not the ace; when the pair hold more of it than of chosenSuit, chosenSuit := it, true.
// curSuit kept.
bool preferLongerMarkedSuit();
