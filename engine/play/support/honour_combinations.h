// Suits judged by the honours the seat (curSeat) and its partner hold against the honours
// already played: partner's honour that wins once the higher ones are gone, the seat's
// promoted king or queen, short or long suits headed by ace, king and queen, and a long
// suit still fresh for establishing.
#pragma once

#include <cstdint>

// A suit whose honours will win; with answer the suit goes to chosenSuit.
bool pickSuitByHonourCombination(bool answer);
// A suit where the seat's top honour has been promoted; chosenSuit.
bool findSuitWithPromotedHonour(bool skipChosen);
// The last side suit shorter than n between the hands with ace, king and queen; chosenSuit.
bool pickShortSuitWithTwoHonours(std::int32_t n);
// The last side suit of eight or more with ace, king and queen; chosenSuit.
bool pickLongSuitWithTopThree();
// A long suit of the side not yet played much; chosenSuit.
bool pickLongSuitNotYetPlayed();
