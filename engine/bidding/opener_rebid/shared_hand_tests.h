// Hand tests of the opener's rebid that the other bidding stages ask as well: whether a
// doubleton speaks against the side's 1NT range, the strength of the longest suit, support for
// our last bid, the seven-card suit, the holding in saved call D's strain, and the tests of the
// help-suit game try. None of them makes a call.
#pragma once

#include <cstdint>

// True when a doubleton speaks against notrump: the first doubleton (spades, hearts, clubs,
// diamonds) headed by the jack or lower, or a doubleton A-Q, A-J, K-Q, K-J or Q-J with the
// hand's points below the cap of the side's 1NT range.
bool doubletonAgainstNotrump();

// The first suit (spades, hearts, clubs, diamonds) headed by A-K-Q with the jack or ten
// fourth; 'b' when none.
char queenHeadedSuitTest();

// The strictly longest suit is good enough to overcall on: six or more cards with the jack or
// better second; five with the jack or better third, or headed by the ace and king while the
// hand holds no four-card major beside five of the other. False on a shared longest length.
bool longestSuitIsStrong();

// The hand does not support our side's last bid: fewer than four cards of a minor, fewer than
// three of a major or three headed by the ten or lower; true for notrump or no bid.
bool shortInOurLastBidSuit();

// The first suit of seven or more cards in the order spades, hearts, diamonds, clubs; '0' when
// none.
char sevenCardSuitLetter();

// Moves curSuit to the suit of our saved call D (notrump 0, none -1) and gives the hand's
// length there; 0 for notrump or no strain. curSuit is left there.
std::int32_t lengthInOurSavedCallDStrain();

// The minors and hearts offer a help suit: one headed by the queen or better without the jack
// or better second passes topHonourSuitTest.
bool probeTopHonourSuits();

// Suit `suit` is headed by the ace, jack and ten; or else the suit in curSuit has four or more
// cards with the jack or better second.
bool topHonourSuitTest(std::int32_t suit);

// The shortness value of the hand in the help suit playMemoSuitB: a void 5, a singleton 3 (2
// when it is the king, queen or jack), a small doubleton or one headed by the ace without the
// queen or jack 1, anything else 0.
std::int32_t helpSuitShortnessValue();

// The hand's points and its shortness in the help suit come to 16, 17 or 18.
bool helpSuitTryFits();
