// Hand tests of the opener's rebid that the first call and the responses ask as well: whether a
// doubleton speaks against the side's 1NT range, and a suit headed by the ace, king and queen.
#pragma once

// True when a doubleton speaks against notrump: the first doubleton (spades, hearts, clubs,
// diamonds) headed by the jack or lower, or a doubleton A-Q, A-J, K-Q, K-J or Q-J with the
// hand's points below the cap of the side's 1NT range.
bool doubletonAgainstNotrump();

// The first suit (spades, hearts, clubs, diamonds) headed by A-K-Q with the jack or ten
// fourth; 'b' when none.
char queenHeadedSuitTest();
