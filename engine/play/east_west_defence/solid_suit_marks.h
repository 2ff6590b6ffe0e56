// Suits the seat under the cursor can run from the top, recorded as its side's suit plans.
#pragma once

// For each suit, planSuitForSide when curSeat's holding is solid at the top: A-K-Q; K-Q-J,
// Q-J or J once the cards above have been played; A-Q-J or A-K-J with the missing honour
// played; K-Q-J or A-Q-J with a fourth card; and, for a defender at notrump, two honours
// from the jack up in a five-card suit. curSuit is kept.
void markSolidSuits();
